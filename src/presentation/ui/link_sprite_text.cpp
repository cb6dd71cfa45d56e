/*
 * Turns a marked-up label into pictures and clickable boxes in two stages. When the text or the
 * vertices become dirty, the tags are read and each is tied to a vertex index, counted at four
 * vertices for each quad, and the pictures get their sprites and sizes. Once the mesh is built,
 * those indices are looked up in it to place the pictures and to box the links. Clicks and presses
 * are then tested against these boxes, so they follow the last mesh that was built.
 */
#include "presentation/ui/link_sprite_text.h"

#include <charconv>

#include "core/loading/asset_loader.h"
#include "core/utility/log.h"
#include "engine/render/texture.h"
#include "engine/ui/rich_text.h"
#include "presentation/ui/text_pattern.h"
#include "presentation/ui/ui_atlas_manager.h"
#include "runtime/text.h"
#include "runtime/type_builder.h"

namespace Game {
namespace {

constexpr float kDefaultSpriteSize = 16;

/// A side that is no whole number of units (a fraction or a percentage) falls back to the default, with a warning.
float ReadSpriteSize(std::string_view text) {
    std::int32_t size = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, size);
    // Parsing stops at the first character that is no digit and still reports success, so the end
    // must be checked too: "32" gives 32, while "12.5" and "50%" stop early and give 16. A number
    // too large for the integer also gives 16.
    if (error != std::errc() || rest != end) {
        Zorn::Core::Utility::Log::PrintWarning("无法正常解析大小");
        return kDefaultSpriteSize;
    }
    return static_cast<float>(size);
}

/// Where the quads of a text come from: the byte at which each character that gets one begins, in order.
class QuadSources {
public:
    QuadSources(std::string_view text, bool readTags) {
        std::vector<engine::StyledCharacter> characters;
        std::vector<std::size_t> sources;
        // Both lists run in parallel, so sources[i] is the byte where characters[i] begins. Only
        // characters that draw are kept, which makes a position in mSources the number of a quad.
        engine::ReadRichText(text, {}, readTags, characters, &sources);
        for (std::size_t i = 0; i < characters.size(); ++i) {
            if (!engine::DrawsQuad(characters[i].character)) continue;
            mSources.push_back(sources[i]);
            mPlaceholders.push_back(characters[i].character == engine::StyledCharacter::kPlaceholder);
        }
    }

    /// The quads of the characters that begin before `offset`.
    [[nodiscard]] std::int32_t Before(std::size_t offset) const {
        // The binary search needs the offsets in ascending order. With quads that begin at bytes
        // 0, 1 and 5, Before(5) is 2 and Before(6) is 3.
        return static_cast<std::int32_t>(std::ranges::lower_bound(mSources, offset) - mSources.begin());
    }

    /// The first vertex of the placeholder that a tag at `offset` leaves, or -1 if it leaves none.
    [[nodiscard]] std::int32_t PlaceholderAt(std::size_t offset) const {
        // An equal offset is not enough: where the tag is drawn as plain text, its "<" has an
        // ordinary quad at the same byte, and only the placeholder flag tells the two apart.
        const auto quad = static_cast<std::size_t>(Before(offset));
        const bool found = quad < mSources.size() && mSources[quad] == offset && mPlaceholders[quad];
        return found ? static_cast<std::int32_t>(quad * 4) : -1;
    }

private:
    std::vector<std::size_t> mSources;
    std::vector<bool> mPlaceholders;
};

/// Grows from one point, as a box around the vertices of one line.
struct Bounds {
    // Starts at a real vertex and not at zero, since the origin would otherwise be drawn into the
    // box.
    explicit Bounds(engine::Vector2 point) : min(point), max(point) {}

    void Encapsulate(engine::Vector2 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    [[nodiscard]] engine::Rect ToRect() const { return engine::Rect::FromMinMax(min, max); }

    engine::Vector2 min;
    engine::Vector2 max;
};

}  // namespace

LinkSpriteText::SpriteLoader LinkSpriteText::FunLoadSprite = &LinkSpriteText::DefaultLoadSprite;

void LinkSpriteText::Describe(runtime::TypeBuilder<LinkSpriteText>& type) {
    type.Base<engine::Text>()
        .Property("originText", &LinkSpriteText::OriginText, &LinkSpriteText::SetText)
        .Field("customLinkColor", &LinkSpriteText::customLinkColor);
}

// The groups are the name, the size and the width, and ReadModel picks the first two by number.
// The attributes must come in this order with single spaces between them. The pattern is never
// deleted, so it stays usable while other statics are destroyed at exit.
const TextPattern& LinkSpriteText::ImageRegex() {
    static const auto* const pattern = new TextPattern(R"(<quad name=(.+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?) />)");
    return *pattern;
}

// Group 1 is the target, which may hold neither white space nor ">", and group 2 the words, which
// end at the first closing tag.
const TextPattern& LinkSpriteText::LinkRegex() {
    static const auto* const pattern = new TextPattern(R"(<a link=([^>\n\s]+)>(.*?)(</a>))");
    return *pattern;
}

std::shared_ptr<engine::Sprite> LinkSpriteText::DefaultLoadSprite(const std::string& rSpriteName) {
    using Zorn::Core::AssetLoader;
    if (rSpriteName.empty() || !AssetLoader::Instance) return nullptr;
    const auto request = AssetLoader::Instance->LoadAsset(rSpriteName, Zorn::Core::ResourceType::Default);
    if (auto texture = request ? request->ConvertTo<engine::Texture2D>() : nullptr) {
        return std::make_shared<engine::Sprite>(std::move(texture));
    }
    // "Icons/coin" asks the atlas "Icons" for the sprite "coin"; any parts after the second are
    // ignored.
    const auto parts = runtime::Split(rSpriteName, '/');
    if (parts.size() < 2) return nullptr;
    return UIAtlasManager::Instance().LoadSprite_AtlasMode(parts[0], parts[1]);
}

void LinkSpriteText::SetText(std::string text) {
    if (text.empty()) {
        if (_outputText.empty()) return;
        originText.clear();
    } else {
        if (text == originText) return;
        originText = std::move(text);
    }
    _mTextDirty = true;
    SetVerticesDirty();
}

// Each call reads the tags again, because their vertex indices depend on IsRichText() as well as
// on the text.
void LinkSpriteText::SetVerticesDirty() {
    engine::Text::SetVerticesDirty();
    _mTextDirty = true;
    UpdateQuadImage();
}

// The text comes back unchanged; the work is the side effect. The tags are read from originText
// and not from the argument, and an override must call this method, or the links and pictures stay
// those of the earlier text.
std::string LinkSpriteText::GetOutputText(const std::string& outputText) {
    ReadModel();
    _mTextDirty = false;
    return outputText;
}

void LinkSpriteText::ReadModel() {
    _mLinkInfos.clear();
    mSprites.clear();
    if (originText.empty()) return;

    // Each tag is placed by the quads that the text generator makes before it, so that white space, other tags and
    // look-alike characters cannot shift it.
    const QuadSources quads(originText, IsRichText());
    for (const auto& match : ImageRegex().FindAll(originText)) {
        mSprites.push_back({std::string(match[1].In(originText)), ReadSpriteSize(match[2].In(originText)),
                            quads.PlaceholderAt(match[0].begin)});
    }
    for (const auto& match : LinkRegex().FindAll(originText)) {
        // With two quads before the words and three in them, the link runs from vertex 8 to vertex
        // 19.
        _mLinkInfos.push_back({.StartIndex = 4 * quads.Before(match[2].begin),
                               .EndIndex = 4 * quads.Before(match[2].end) - 1,
                               .Name = std::string(match[1].In(originText))});
    }
}

void LinkSpriteText::UpdateQuadImage() {
    // This must come first, as it refills mSprites, which the loop below walks.
    if (_mTextDirty) _outputText = GetOutputText(originText);
    // Images destroyed from outside are dropped before the pool is indexed. The later ones then
    // move up to other tags, and the name check below gives them the right sprites.
    std::erase_if(_mImagesPool, [](const auto& image) { return !image; });
    if (originText.empty()) {
        // Pictures of an earlier text would stay over a label that no longer has them.
        for (const auto& image : _mImagesPool) image->SetEnabled(false);
        return;
    }

    _mImagesVertexIndex.clear();
    for (std::size_t k = 0; k < mSprites.size(); ++k) {
        const auto& tag = mSprites[k];
        _mImagesVertexIndex.push_back(tag.vertex);
        auto& image = ImageAt(k);
        if (!image.GetSprite() || image.GetSprite()->Name() != tag.name) {
            // The loader runs from a copy, so it may replace FunLoadSprite while it is running.
            const auto load = FunLoadSprite;
            image.SetSprite(load ? load(tag.name) : nullptr);
        }
        image.GetRect().SetSize({tag.size, tag.size});
        image.SetEnabled(true);
    }
    // Images beyond the last tag are only hidden, so a later text with more pictures can use them
    // again.
    for (std::size_t k = mSprites.size(); k < _mImagesPool.size(); ++k) _mImagesPool[k]->SetEnabled(false);
}

engine::Image& LinkSpriteText::ImageAt(std::size_t index) {
    // An empty pool first takes over the images that already lie under the label; new ones are
    // made only when these run out.
    if (_mImagesPool.empty()) _mImagesPool = GetNode().GetComponentsInChildren<engine::Image>();
    while (_mImagesPool.size() <= index) {
        auto& rect = engine::UiRect::Create("Image", GetNode());
        rect.GetNode().SetLayer(GetNode().Layer());
        rect.GetNode().ResetLocalPlacement();
        _mImagesPool.push_back(rect.GetNode().AddComponent<engine::Image>());
    }
    return *_mImagesPool[index];
}

void LinkSpriteText::BuildMesh(engine::UiMesh& mesh) {
    engine::Text::BuildMesh(mesh);
    auto& vertices = mesh.vertices;
    const auto count = static_cast<std::int32_t>(vertices.size());
    const auto& rect = GetRect();
    const auto size = rect.Size();
    const auto pivot = rect.Pivot();

    for (std::size_t k = 0; k < _mImagesVertexIndex.size() && k < _mImagesPool.size(); ++k) {
        const std::int32_t v = _mImagesVertexIndex[k];
        // Skips a tag that left no room in the line and one whose four vertices are not all in the
        // mesh.
        if (v < 0 || v + 3 >= count || !_mImagesPool[k]) continue;
        auto& image = _mImagesPool[k]->GetRect();
        const auto side = image.Size();
        const engine::Vector2 corner = vertices[static_cast<std::size_t>(v)].position;
        // Vertices are measured from the label's pivot, and the first term shifts them to its
        // centre. With a width of 200, a pivot x of 0, a side of 32 and a corner at 30, x becomes
        // -100 + 16 + 30 = -54.
        image.SetAnchoredPosition({size.x * (pivot.x - 0.5F) + side.x * 0.5F + corner.x,
                                   size.y * (pivot.y - 0.5F) + corner.y - side.y * 0.625F});
        // The picture covers the room, and the room's own quad must not show.
        for (int i = 1; i <= 3; ++i) {
            vertices[static_cast<std::size_t>(v + i)] = vertices[static_cast<std::size_t>(v)];
        }
    }

    // The boxes are made anew for each mesh. Since the pictures were handled above, one inside a
    // link adds only its first corner to the box.
    for (auto& link : _mLinkInfos) {
        link.Boxes.clear();
        if (link.StartIndex < 0 || link.StartIndex >= count) continue;
        Bounds bounds(vertices[static_cast<std::size_t>(link.StartIndex)].position);
        for (std::int32_t i = link.StartIndex; i < link.EndIndex && i < count; ++i) {
            const engine::Vector2 point = vertices[static_cast<std::size_t>(i)].position;
            if (point.x < bounds.min.x) {
                // The words went on in a new line.
                link.Boxes.push_back(bounds.ToRect());
                bounds = Bounds(point);
            } else {
                bounds.Encapsulate(point);
            }
        }
        link.Boxes.push_back(bounds.ToRect());
    }

    // The check also keeps front() and back() from being called on an empty list.
    if (!originText.empty() && count > 0)
        mMaxTextHeight = std::abs(vertices.back().position.y - vertices.front().position.y);
}

const LinkSpriteText::LinkInfo* LinkSpriteText::LinkAt(const engine::PointerEvent& event) const {
    // The point is brought into the label's own space, in which the boxes were measured. Where
    // boxes overlap, the earlier link in the text wins.
    const auto point = GetRect().ScreenToLocal(event.position, event.pressCamera.Get());
    if (!point) return nullptr;
    for (const auto& link : _mLinkInfos) {
        if (std::ranges::any_of(link.Boxes, [&](const engine::Rect& box) { return box.Contains(*point); }))
            return &link;
    }
    return nullptr;
}

void LinkSpriteText::OnPointerClick(engine::PointerEvent& event) {
    if (const auto* link = LinkAt(event)) {
        // Both are copied because a handler may set a new text, which clears the list that `link`
        // points into, or may change the delegate while it runs.
        const auto click = onLinkClick;
        const std::string target = link->Name;
        click(target);
    }
}

void LinkSpriteText::OnPointerDown(engine::PointerEvent& event) {
    if (const auto* link = LinkAt(event)) {
        const auto down = onLinkDown;
        const std::string target = link->Name;
        down(target);
    }
}

}  // namespace Game
