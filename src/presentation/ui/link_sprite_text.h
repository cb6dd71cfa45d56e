#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_events.h"
#include "runtime/delegate.h"

namespace Game {

class TextPattern;

/// A label with pictures inside the line and words that can be clicked. Besides the engine's own tags it reads
///
///     <quad name=Icons/coin size=32 width=1 />   a picture of that name, drawn `size` units square
///     <a link=target>words</a>                   words that raise onLinkClick and onLinkDown with the target
///
/// Pictures are images under the label, made when first needed and kept; the label moves each over the room that its
/// tag leaves in the line. Main thread only.
class LinkSpriteText : public engine::Text, public engine::PointerClickHandler, public engine::PointerDownHandler {
public:
    /// Where a link lies: the first and last vertex of its words, and the boxes that they cover, one for each line.
    struct LinkInfo {
        std::int32_t StartIndex = -1;
        std::int32_t EndIndex = -1;
        std::string Name;
        std::vector<engine::Rect> Boxes;
    };

    using SpriteLoader = std::function<std::shared_ptr<engine::Sprite>(const std::string&)>;

    static void Describe(runtime::TypeBuilder<LinkSpriteText>& type);

    /// Gives each picture its sprite. By default: a texture of that name, or else "atlas/sprite" from the atlases.
    static SpriteLoader FunLoadSprite;
    [[nodiscard]] static std::shared_ptr<engine::Sprite> DefaultLoadSprite(const std::string& rSpriteName);

    [[nodiscard]] static const TextPattern& ImageRegex();
    [[nodiscard]] static const TextPattern& LinkRegex();

    /// What is drawn.
    [[nodiscard]] const std::string& GetText() const override { return _outputText; }

    /// The text with its markup.
    void SetText(std::string text) override;
    [[nodiscard]] const std::string& OriginText() const { return originText; }

    /// Kept for the templates; links are drawn in the colours of their tags.
    void SetLinkColor(std::string c) { customLinkColor = std::move(c); }

    /// From the first vertex of the text to the last, vertically.
    [[nodiscard]] float MaxTextHeight() const { return mMaxTextHeight; }

    /// What is drawn for a text that was set; a subclass may rewrite it. Also rebuilds the links and pictures.
    virtual std::string GetOutputText(const std::string& outputText);

    void SetVerticesDirty() override;

    [[nodiscard]] const std::vector<LinkInfo>& LinkInfos() const { return _mLinkInfos; }
    [[nodiscard]] const std::vector<engine::Ref<engine::Image>>& Images() const { return _mImagesPool; }

    void OnPointerClick(engine::PointerEvent& event) override;
    void OnPointerDown(engine::PointerEvent& event) override;

    std::string customLinkColor = "blue";
    runtime::Delegate<void(const std::string&)> onLinkClick;
    runtime::Delegate<void(const std::string&)> onLinkDown;

protected:
    void BuildMesh(engine::UiMesh& mesh) override;

private:
    /// A picture's tag: its sprite, its side and the first vertex of the room that it leaves, or -1.
    struct SpriteTag {
        std::string name;
        float size = 16;
        std::int32_t vertex = -1;
    };

    void UpdateQuadImage();
    void ReadModel();
    [[nodiscard]] engine::Image& ImageAt(std::size_t index);
    [[nodiscard]] const LinkInfo* LinkAt(const engine::PointerEvent& event) const;

    std::string originText;
    std::string _outputText;
    bool _mTextDirty = true;
    float mMaxTextHeight = 0;
    std::vector<SpriteTag> mSprites;
    std::vector<engine::Ref<engine::Image>> _mImagesPool;
    std::vector<std::int32_t> _mImagesVertexIndex;
    std::vector<LinkInfo> _mLinkInfos;
};

}  // namespace Game
