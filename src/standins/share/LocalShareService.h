// A stand-in for the system's share sheet: it shows the picture and says where it was saved.
#pragma once

#include "platform/services/ShareService.h"

namespace brakmoor {

class LocalShareService final : public ShareService {
public:
    void share(const SharedFile& file) override;
};

}  // namespace brakmoor
