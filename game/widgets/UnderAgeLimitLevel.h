#pragma once
// UnderAgeLimitLevel — the age-rating reminder button of a screen: at start
// it shows the picture of the rating the platform reports (imgs[0] for most
// ratings, imgs[1] for 12, imgs[2] for 16), hides itself for rating 0 (and
// while the platform shows its common information page), and a tap opens
// the platform's age alert. Without its button or all three pictures it
// warns and leaves the button as the screen built it.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

#include <memory>
#include <vector>

namespace Kelvo {
class Button;
class Sprite;
} // namespace Kelvo

namespace Proj_vemt {

class UnderAgeLimitLevel final : public Kelvo::Component {
public:
    Kelvo::ObjectRef<Kelvo::Button> m_button;
    std::vector<std::shared_ptr<Kelvo::Sprite>> imgs;

    void OnClickBtn() { ShowAgeAlert(); }
    static void ShowAgeAlert();

protected:
    void Start() override;
};

} // namespace Proj_vemt
