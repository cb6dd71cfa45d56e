/*
 * Shows one sprite of a named atlas, and answers the engine's own atlas requests. SetAtlasSprite
 * uses the atlas at hand or gives the old one back through Clear and calls the load hook. The
 * answer returns through AnswerTo, which checks it against mRequest before the atlas is kept and
 * the sprite set. AtlasLoadListener is a separate path: it subscribes to the engine's request
 * event and loads atlases through the asset loader.
 */
#include "presentation/images/ui_atlas_image.h"

#include "core/loading/asset_loader.h"
#include "presentation/ui/gray_graphics.h"
#include "presentation/ui/ui_atlas_manager.h"
#include "runtime/format.h"
#include "runtime/type_builder.h"

namespace Game {

void UIAtlasImage::Describe(runtime::TypeBuilder<UIAtlasImage>& type) {
    using Get = bool (UIAtlasImage::*)() const;
    using Set = void (UIAtlasImage::*)(bool);
    // The casts pick one of two overloads, since getter and setter share a name.
    type.Base<engine::Image>()
        .Property("setNative", static_cast<Get>(&UIAtlasImage::setNative), static_cast<Set>(&UIAtlasImage::setNative))
        .Property("isGray", static_cast<Get>(&UIAtlasImage::isGray), static_cast<Set>(&UIAtlasImage::isGray));
}

void UIAtlasImage::setNative(bool value) {
    if (mIsSetNative == value) return;
    mIsSetNative = value;
    if (value) FitNativeSize();
}

void UIAtlasImage::isGray(bool value) {
    if (mIsGray == value) return;
    mIsGray = value;
    SetGray();
}

void UIAtlasImage::SetGray() {
    if (mIsGray) {
        UIShaderEffect::SetUIGray(*this);
    } else {
        UIShaderEffect::Recovery(*this);
    }
}

void UIAtlasImage::FitNativeSize() {
    if (GetSprite()) SetNativeSize();
}

void UIAtlasImage::SetSprite(const std::string& name) {
    if (!spriteAtlas) return;
    Image::SetSprite(spriteAtlas->GetSprite(name));
    if (mIsSetNative) FitNativeSize();
}

UIAtlasImage::AtlasCallback UIAtlasImage::AnswerTo(std::uint64_t request) {
    return [self = engine::Ref(this), request](const std::shared_ptr<engine::SpriteAtlas>& atlas) {
        if (self && self->mRequest == request) self->OnSpriteAtlasLoadComplete(atlas);
    };
}

void UIAtlasImage::SetAtlasSprite(const std::string& atlasName, const std::string& spriteName) {
    if (spriteAtlas && spriteAtlas->Name() == atlasName) {
        SetSprite(spriteName);
        return;
    }
    mSpriteName = spriteName;
    // Already on its way: the answer will show the sprite named last.
    if (mDynmicAtlasName == atlasName) return;
    // Clear recycles by the old name, so it has to run before the new one is stored. For a fresh
    // image it raises mRequest to 1 and the load carries 2; asking for another atlas moves on to 3
    // and 4, so a late answer to 2 is dropped.
    Clear();
    mDynmicAtlasName = atlasName;
    if (atlasName.empty() || !loadAtlasRes) return;
    // The copy keeps the callable alive even if the hook is reassigned while it runs.
    const auto load = loadAtlasRes;
    load(atlasName, AnswerTo(++mRequest));
}

void UIAtlasImage::OnSpriteAtlasLoadComplete(const std::shared_ptr<engine::SpriteAtlas>& atlas) {
    if (!atlas) return;
    spriteAtlas = atlas;
    SetSprite(mSpriteName);
}

void UIAtlasImage::Clear() {
    // Whatever answer is still on its way belongs to the atlas given back now.
    ++mRequest;
    if (!mDynmicAtlasName.empty() && recycleAtlasRes) {
        const auto recycle = recycleAtlasRes;
        // The counter was raised above, so an answer to request 0 does not match it and is
        // ignored.
        recycle(mDynmicAtlasName, AnswerTo(0));
        mDynmicAtlasName.clear();
    }
    spriteAtlas = nullptr;
}

void UIAtlasImage::OnStarted() {
    // The setters act only on a change, so the present state is applied once here.
    SetGray();
    if (mIsSetNative) FitNativeSize();
}

void UIAtlasImage::BuildMesh(engine::UiMesh& mesh) {
    if (GetSprite()) Image::BuildMesh(mesh);
}

void AtlasLoadListener::Describe(runtime::TypeBuilder<AtlasLoadListener>& type) { type.Base<engine::Component>(); }

void AtlasLoadListener::OnCreated() {
    engine::SpriteAtlas::Requested() += {this, &AtlasLoadListener::RequestAtlas};
    _instance = this;
    StartRoutine(UIAtlasManager::Instance().LoadAtlasConfig());
}

void AtlasLoadListener::OnDestroyed() { engine::SpriteAtlas::Requested() -= {this, &AtlasLoadListener::RequestAtlas}; }

void AtlasLoadListener::RequestAtlas(const std::string& atlasTag, const engine::SpriteAtlas::Receiver& callback) {
    auto path = UIAtlasManager::Instance().GetAtlasFullPath(atlasTag).value_or("");
    // A tag with no path in the table gets one built from it: "icons" gives "GameUI/icons/icons".
    if (path.empty()) path = runtime::Format("GameUI/{0}/{0}", atlasTag);
    const auto request = Zorn::Core::AssetLoader::Installed().LoadAsset(path, Zorn::Core::ResourceType::Default);
    const auto loaded = request ? request->Asset() : nullptr;
    if (callback && loaded) callback(std::dynamic_pointer_cast<engine::SpriteAtlas>(loaded));
}

}  // namespace Game
