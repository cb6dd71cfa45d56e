#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/sequencer.h"

namespace I18n {

class TextLocalizer;

/// A sequence track that switches the TextLocalizer of its node between text ids, one for each clip: in files, a
/// track of the kind "textLocalizer" whose clips carry a "textId".
struct TextLocalizerTrack {
    static constexpr std::string_view kKind = "textLocalizer";

    /// Lets sequence files name the kind.
    static void Register();
};

/// One clip of the track: the id that it shows, which is also its name.
class TextLocalizerClipAsset final : public engine::SequenceClipAsset {
public:
    explicit TextLocalizerClipAsset(std::string id) : textId(std::move(id)) {}

    [[nodiscard]] std::string DisplayName() const override { return textId; }
    [[nodiscard]] std::unique_ptr<engine::SequenceClipBehaviour> CreateBehaviour() const override;

    std::string textId;
};

/// While its clip plays, the track node's localiser shows the clip's id; when it stops or pauses, nothing.
class TextLocalizerClipBehaviour final : public engine::SequenceClipBehaviour {
public:
    explicit TextLocalizerClipBehaviour(std::string id) : textId(std::move(id)) {}

    void ProcessFrame(engine::Node* bound) override;
    void OnPause() override;

    std::string textId;
    engine::Ref<TextLocalizer> textLocalizer;
};

}  // namespace I18n
