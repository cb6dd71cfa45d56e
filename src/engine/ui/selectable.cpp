#include "engine/ui/selectable.h"

#include "engine/loop/loop.h"
#include "engine/ui/event_system.h"
#include "runtime/type_builder.h"

namespace engine {
namespace {

Vector3 MiddleOf(const Node& node) {
    const auto rect = node.GetComponent<UiRect>();
    return node.TransformPoint({rect ? rect->LocalRect().Center() : Vector2(), 0});
}

void SelectNode(Node& node) {
    if (EventSystem* events = EventSystem::Current()) events->Select(node);
}

}  // namespace

void Selectable::Describe(runtime::TypeBuilder<Selectable>& type) {
    type.Base<Component>()
        .Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("highlightedTint", &Selectable::highlightedTint)
        .Field("pressedTint", &Selectable::pressedTint)
        .Field("disabledTint", &Selectable::disabledTint);
}

bool Selectable::IsInteractable() const {
    for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
        const auto group = node->GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->interactable) return false;
    }
    return interactable;
}

void Selectable::OnPointerDown(PointerEvent& /*event*/) {
    mPressed = true;
    if (IsInteractable()) SelectNode(GetNode());
}

void Selectable::OnMove(MoveEvent& event) {
    if (const Selectable* neighbour = NeighbourToward(event.direction)) SelectNode(neighbour->GetNode());
}

Selectable* Selectable::NeighbourToward(Vector2 direction) const {
    const Vector3 origin = MiddleOf(GetNode());
    const Vector3 way = GetNode().Rotation() * Vector3(direction, 0);
    Selectable* best = nullptr;
    float bestScore = 0;
    ActiveList<Selectable>::ForEach([&](Selectable& other) {
        // Higher for what is nearer, and for what lies more squarely that way.
        const Vector3 offset = MiddleOf(other.GetNode()) - origin;
        const float score = glm::dot(way, offset) / glm::dot(offset, offset);
        if (&other == this || !(score > bestScore) || !other.IsInteractable()) return;
        best = &other;
        bestScore = score;
    });
    return best;
}

void Selectable::OnEnabled() {
    ActiveList<Selectable>::Add(*this);
    if (!targetGraphic) targetGraphic = GetNode().GetComponent<Graphic>();

    static bool isInLoop = false;
    if (std::exchange(isInLoop, true)) return;
    AddSystem(Phase::Layout, [] { ActiveList<Selectable>::ForEach(std::mem_fn(&Selectable::ShowState)); });
}

void Selectable::OnDisabled() {
    ActiveList<Selectable>::Remove(*this);
    mHovered = mPressed = mSelected = false;
    if (targetGraphic) targetGraphic->tint = kWhite;

    EventSystem* events = EventSystem::Current();
    if (events && events->Selected().Get() == &GetNode()) events->Select(nullptr);
}

void Selectable::ShowState() {
    if (targetGraphic) targetGraphic->tint = StateTint();
}

Color Selectable::StateTint() const {
    if (transition == Transition::None) return kWhite;
    if (!IsInteractable()) return disabledTint;
    if (mPressed) return pressedTint;
    return mHovered || mSelected ? highlightedTint : kWhite;
}

void Button::Describe(runtime::TypeBuilder<Button>& type) { type.Base<Selectable>().Field("calls", &Button::calls); }

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    InvokeBoundCalls(calls);
    onClick();
}

}  // namespace engine
