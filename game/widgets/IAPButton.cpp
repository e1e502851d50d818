/*
 * Connects a UI button to the purchase manager: Start decides once whether the offer exists at
 * all, and the price text, show report and purchase request all work from the current m_GameKey.
 * The other methods depend on the isActive and started flags that Start sets, so product changes
 * are accepted only after it has run.
 */
#include "game/widgets/IAPButton.h"

#include "framework/log/CLog.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Text.h"
#include "ui/audio/AudioTypes.h"
#include "engine/ui/widgets/Button.h"
#include "sdk/purchase/IapManager.h"
#include "sdk/purchase/IapNewProcedureBase.h"
#include "ui/audio/UIAudioManager.h"

namespace Framework {

KELVO_REGISTER_COMPONENT_AS(IAPButton, "IAPButton")

void IAPButton::Start() {
    auto* manager = ZelSDK::IapManager::Instance();
    isActive = manager && manager->ActiveIapProduct();
    started = true;
    if (!isActive) {
        sceneObject()->SetActive(false);
        return;
    }
    if (!m_PriceText) {
        if (Kelvo::Transform* child = transform()->Find("txt_price")) m_PriceText = child->GetComponent<Kelvo::Text>();
    }
    RefreshProductInfo();
    auto* button = GetComponent<Kelvo::Button>();
    if (!button) {
        CLog::Error("内购按钮获取失败");
        return;
    }
    button->onClick.AddListener([this] { OnClick(); });
    OnEnable(); // the first show is reported once the key is known
}

// A call before Start is dropped here because started is still false; Start repeats it by hand,
// and later shows come straight through.
void IAPButton::OnEnable() {
    if (!started || !isActive) return;
    auto* manager = ZelSDK::IapManager::Instance();
    if (manager && manager->IapImp) {
        const std::vector<std::string> keys{m_GameKey};
        manager->IapImp->ReportPayShow(&keys);
    }
}

void IAPButton::RefreshProductInfo() {
    auto* manager = ZelSDK::IapManager::Instance();
    if (!manager) return;
    auto info = manager->GetProductInfo_Override(m_GameKey);
    sku = info[0];
    title = info[1];
    des = info[2];
    price = info[3];
    currency = info[4];
    // A currency of "$" and a price of "0.99" show as "$0.99".
    if (Kelvo::Text* text = m_PriceText.get()) text->text = price.empty() ? m_DefaultPrice : currency + price;
}

void IAPButton::OnClick() {
    UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {m_AudioId != 0 ? m_AudioId : PublicAudioId});
    auto* manager = ZelSDK::IapManager::Instance();
    if (manager && manager->IapImp) manager->IapImp->RequestBuyProduct(m_GameKey, "", false, false);
}

// Refused until Start has found purchases active. Passing the current key changes nothing, and a
// null priceText keeps the present widget. The widget is swapped before the refresh so that the
// new price lands in it.
void IAPButton::ResetIapBtnData(const std::string& gameKey, Kelvo::Text* priceText, int audioId) {
    if (!isActive) {
        CLog::Warning("重设内购按钮无效，当前内购已经被隐藏");
        return;
    }
    if (gameKey == m_GameKey) {
        CLog::Log("设置的ID与已有的ID是一样的=[" + gameKey + "]");
        return;
    }
    m_GameKey = gameKey;
    if (priceText) m_PriceText = priceText;
    RefreshProductInfo();
    m_AudioId = audioId;
}

} // namespace Framework
