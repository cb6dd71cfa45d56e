/*
 * Keeps a badge's graphic and label in step with the state and count that ReddotManager pushes in.
 * OnStarted applies what is stored so far and registers under the key; OnDestroyed unregisters.
 * Without a setter, Show does nothing.
 */
#include "presentation/badges/reddot.h"

#include "presentation/badges/reddot_manager.h"
#include "runtime/errors.h"
#include "runtime/type_builder.h"

namespace Game {

void Reddot::Describe(runtime::TypeBuilder<Reddot>& type) {
    type.Base<engine::Component>()
        .Field("reddotType", &Reddot::reddotType)
        .Field("offset", &Reddot::offset)
        .Field("key", &Reddot::key)
        .Field("target", &Reddot::target)
        .Field("label", &Reddot::label);
}

void Reddot::OnStarted() {
    if (!target) throw runtime::InvalidOperationError("请设置target");
    reddotSetter = [](engine::Ref<engine::Node> node, bool shown) {
        if (node) node->SetActive(shown);
    };
    reddotSetter(target, m_isActive);
    if (label) reddotSetter(&label->GetNode(), num > 0);
    RegisterReddot();
}

void Reddot::OnDestroyed() {
    // Unregistering throws for a key without a node, and the graph may have been rebuilt since.
    if (mRegistered && ReddotManager::Instance().HasKey(key)) UnRegisterRedot();
}

void Reddot::Show(bool shown) const {
    const auto setter = reddotSetter;
    if (!setter) return;
    setter(target, shown);
    if (label) setter(&label->GetNode(), shown);
}

void Reddot::SetActive(bool isActive) {
    if (isActive == m_isActive) return;
    m_isActive = isActive;
    Show(isActive);
}

void Reddot::SetActive(int count) {
    num = count;
    const bool shown = count > 0;
    if (shown != m_isActive) {
        m_isActive = shown;
        Show(shown);
    }
    // Runs even if visibility stays the same: from 3 to 5 only the text changes.
    if (label) label->SetText(shown ? std::to_string(count) : std::string());
}

void Reddot::RefreshKey(const std::string& newKey) {
    // Must come before the new key is stored, as the old one finds the node.
    UnRegisterRedot();
    key = newKey;
    RegisterReddot();
}

void Reddot::RegisterReddot() {
    ReddotManager::Instance().RegisterReddot(key, *this);
    // Set last, so that a throw for an unknown key leaves it false.
    mRegistered = true;
}

void Reddot::UnRegisterRedot() {
    mRegistered = false;
    ReddotManager::Instance().UnRegisterReddot(key, *this);
}

}  // namespace Game
