#pragma once

#include <vector>

#include "ui/help/help_request.h"

namespace kelmora {

// Keeps every help request it is handed, in order.
class RecordingHelpSink : public HelpSink {
  public:
    void Show(const HelpRequest& request) override { Requests.push_back(request); }

    std::vector<HelpRequest> Requests;
};

}  // namespace kelmora
