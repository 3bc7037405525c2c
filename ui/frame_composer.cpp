#include "frame_composer.h"

namespace kelmora {

FrameStrips ComposeFrames(const QImage&, const QImage&, const QImage[2]) { return {}; }

}  // namespace kelmora
