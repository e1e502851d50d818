/*
 * Fetches a pair of strings for the key from the language module and applies them as sprite and
 * atlas names to the image on the same object. Start, Refresh and SetKey all end in Show, which
 * does the checking, so a missing image or short data leaves the picture alone.
 */
#include "game/utility/UtilityHelper.h"
#include "game/widgets/MLangImage.h"

#include "framework/log/CLog.h"
#include "framework/module/GameFrameEntry.h"
#include "engine/ui/graphics/Image.h"
#include "ui/lang/LangModule.h"
#include "ui/widgets/UIExtension.h"

namespace Proj_vemt {

KELVO_REGISTER_COMPONENT_AS(MLangImage, "MLangImage")

const std::vector<std::string>* MLangImage::ImageData() const {
    return UtilityHelper::LangModule().GetImageData(key);
}

Kelvo::Image* MLangImage::Target() {
    if (!image) image = GetComponent<Kelvo::Image>();
    return image.get();
}

void MLangImage::Show(const std::vector<std::string>* data, bool skipEmptyAtlas) {
    // Looked up here too, so a picture that never started (inactive) follows.
    Kelvo::Image* target = Target();
    if (!target || !data || data->size() < 2) return;
    // For the pair {"icon", ""} a start or refresh stops here, while a changed key goes on to
    // SetSprite with the empty atlas name.
    if (skipEmptyAtlas && (*data)[1].empty()) return;
    Framework::UIExtension::SetSprite(target, (*data)[0], (*data)[1], autoSetSize);
}

void MLangImage::Start() {
    image = GetComponent<Kelvo::Image>();
    Show(ImageData(), true);
}

void MLangImage::Refresh() {
    const auto* data = ImageData();
    if (data && data->size() >= 2)
        Framework::CLog::LogByColor(Framework::LogColor{1, 0, 0, 1}, "str0:" + (*data)[0] + " str1:" + (*data)[1]);
    Show(data, true);
}

void MLangImage::SetKey(const std::string& value) {
    if (value == key) return;
    key = value;
    Show(ImageData(), false);
}

} // namespace Proj_vemt
