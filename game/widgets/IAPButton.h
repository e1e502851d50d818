#pragma once
// IAPButton — a button that buys one store product by its key. On its first
// frame it hides itself when purchases are switched off; otherwise it shows
// the store's price (currency then price, or m_DefaultPrice when the store
// has none) and buys on click through the purchase procedure of IapManager.
// Each time it is shown it reports the offer.
//
// m_PriceText is the price's text widget; without one the child
// "txt_price" is used.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectRef.h"

#include <string>

namespace Kelvo {
class Text;
}

namespace Framework {

class IAPButton : public Kelvo::Component {
public:
    static inline int PublicAudioId = 0;

    std::string m_GameKey;
    int m_AudioId = 0;
    Kelvo::ObjectRef<Kelvo::Text> m_PriceText;
    std::string m_DefaultPrice;
    KELVO_FIELDS(IAPButton, m_GameKey, m_AudioId, m_PriceText, m_DefaultPrice)

    const std::string& Title() const { return title; }
    const std::string& Des() const { return des; }
    const std::string& Price() const { return price; }
    const std::string& Currency() const { return currency; }
    void ResetIapBtnData(const std::string& gameKey, Kelvo::Text* priceText, int audioId);
    // The store's display data may arrive after the first frame.
    void RefreshProductInfo();

protected:
    void Start() override;
    void OnEnable() override;

private:
    void OnClick();

    bool isActive = false;
    bool started = false;
    std::string sku, title, des, price, currency;
};

} // namespace Framework
