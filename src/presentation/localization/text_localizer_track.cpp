/*
 * Turns the clips of a sequence file into behaviours that drive a TextLocalizer: the registered
 * factory reads the id from a clip's JSON, the asset keeps it, and each behaviour gets its own
 * copy.
 */
#include "presentation/localization/text_localizer_track.h"

#include "engine/scene/node.h"
#include "presentation/localization/localizers.h"
#include "runtime/errors.h"
#include "runtime/json.h"

namespace I18n {

void TextLocalizerTrack::Register() {
    engine::Sequence::RegisterTrackKind(std::string(kKind), [](std::string_view clip) {
        const auto json = runtime::ParseJson(clip);
        const auto id = json.find("textId");
        // A clip whose id is missing or not a string is rejected here, before an asset exists.
        if (id == json.end() || !id->is_string()) throw runtime::FormatError("A text clip names its \"textId\".");
        return std::make_shared<const TextLocalizerClipAsset>(id->get<std::string>());
    });
}

std::unique_ptr<engine::SequenceClipBehaviour> TextLocalizerClipAsset::CreateBehaviour() const {
    return std::make_unique<TextLocalizerClipBehaviour>(textId);
}

void TextLocalizerClipBehaviour::ProcessFrame(engine::Node* bound) {
    // The localiser is remembered because OnPause receives no node. Without a bound node the
    // handle becomes null, and OnPause then clears nothing.
    textLocalizer = bound ? bound->GetComponent<TextLocalizer>() : nullptr;
    if (textLocalizer) textLocalizer->ChangeID(textId);
}

void TextLocalizerClipBehaviour::OnPause() {
    if (textLocalizer) textLocalizer->Clear();
}

}  // namespace I18n
