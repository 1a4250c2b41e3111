// The system's share sheet.
#pragma once

#include <string>

namespace brakmoor {

struct SharedFile {
    std::string path;
    /// Such as "image/png".
    std::string mediaType;
    std::string subject;
    std::string text;
};

class ShareService {
public:
    virtual ~ShareService() = default;

    /// What the player then does with it is not reported.
    virtual void share(const SharedFile& file) = 0;
};

}  // namespace brakmoor
