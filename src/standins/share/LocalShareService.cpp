/*
 * Fills in the "share" service sheet with the file's path and text, and with its picture if there
 * is one to decode.
 */
#include "standins/share/LocalShareService.h"

#include "platform/base/Files.h"
#include "platform/ui/graphics/Image.h"
#include "standins/ServiceSheet.h"

namespace brakmoor {

void LocalShareService::share(const SharedFile& file) {
    const ServiceSheet& sheet = ServiceSheet::open("share");
    sheet.write("path", file.path);
    sheet.write("link", file.text);
    // A file that cannot be read counts as empty text; without a decoded picture, the sheet's
    // image is left as it was.
    if (const std::optional<Bitmap> picture = decodePicture(readFile(file.path).value_or(""))) {
        const Sampling shrunk{.mipmaps = true, .blendMipmaps = true};
        sheet.part("picture").get<Image>()->setTexture(std::make_shared<Texture>(*picture, shrunk));
    }
}

}  // namespace brakmoor
