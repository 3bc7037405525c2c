#include "pictures.h"

namespace kelmora {

Pictures LoadPictures() { return {}; }

}  // namespace kelmora
