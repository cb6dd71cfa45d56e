#pragma once

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/ui/canvas_batch.h"

namespace engine {

enum class CanvasMode {
    Overlay,  ///< Covers the screen, over all cameras; its world units are screen pixels.
    Camera,   ///< Covers its camera's view at `planeDistance`. Without a camera it is an overlay.
    World,    ///< Stays where its node is, at the size of its rectangle.
};

/// A graphic under a screen point.
struct UiHit {
    Ref<Node> node;

    /// Null on an overlay canvas.
    Ref<Camera> camera;
};

/// Draws the graphics on and below its node: parents before their children, siblings in order. Neighbours that share
/// material and texture take one call.
///
/// The outermost canvas is the root, and its settings hold for all inside. An inner one hides its part while it
/// is disabled; with `overridesSorting` it has its own place in the order, free of the masks around it.
class Canvas : public Drawable {
public:
    static void Describe(runtime::TypeBuilder<Canvas>& type);

    /// The nearest enabled one on `node` or above; null if there is none.
    [[nodiscard]] static Canvas* Around(const Node& node);

    /// Fits all root canvases to their screens and rebuilds the dirty graphics, as every frame does before it draws.
    static void UpdateAll();

    /// Adds UpdateAll to the frame loop, once.
    static void UpdateEveryFrame();

    /// Fills `hits` with the raycast targets of all canvases under a screen point, the one in front first.
    static void Raycast(Vector2 screenPoint, std::vector<UiHit>& hits);

    [[nodiscard]] const Canvas& Root() const;

    /// What screen points go through: null for an overlay, and the main camera for a world canvas that has none.
    [[nodiscard]] Camera* EventCamera() const;

    /// Pixels to a unit of the canvas, and the pixels that it covers.
    [[nodiscard]] float ScaleFactor() const;
    [[nodiscard]] Vector2 PixelSize() const;

    /// Its own `sortingOrder`, or that of the canvas which draws for it.
    [[nodiscard]] int EffectiveSortingOrder() const;

    /// Brings a root canvas's rectangle and node up to date with its screen or camera, now.
    void Fit();

    void PrepareToDraw() override;
    void Submit(const Viewer& viewer, DrawQueue& queue) override;
    void SubmitOverScreen(DrawQueue& queue) override;

    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera> camera;
    float planeDistance = 100;

    /// A higher one lies in front, of other canvases and of transparent renderers alike.
    int sortingOrder = 0;
    bool overridesSorting = false;

    /// Whether graphics are moved onto whole pixels when they are built.
    bool pixelPerfect = false;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    [[nodiscard]] const Canvas* Outer() const;
    [[nodiscard]] bool DrawsItself() const { return overridesSorting || !Outer(); }
    [[nodiscard]] CanvasMode EffectiveMode() const;
    void Place(Vector2 pixels, float scale);

    [[nodiscard]] CanvasScope InheritedScope() const;
    void Collect();
    void Collect(const Node& node, CanvasScope scope);
    void SubmitBatch(float depth, DrawQueue& queue);
    void AddHits(Vector2 screenPoint, std::vector<UiHit>& hits);

    std::vector<PlacedGraphic> mGraphics;
    CanvasBatch mBatch;
    bool mBatchIsCurrent = false;
    float mFittedScale = 1;
};

/// Scales the root canvas on its node with the screen, so that a layout made for `referenceResolution` fits any.
class CanvasScaler : public Component {
public:
    static void Describe(runtime::TypeBuilder<CanvasScaler>& type);

    [[nodiscard]] float FactorFor(Vector2 pixels) const;

    /// 0 keeps the canvas as wide as the reference, 1 as high; between them it does some of each.
    [[nodiscard]] float Match() const { return mMatch; }
    void SetMatch(float match);

    Vector2 referenceResolution{1920, 1080};

    /// On a world canvas, which has no screen: how many pixels a unit of text is drawn with.
    float worldPixelsPerUnit = 1;

protected:
    void OnEnabled() override { RefitCanvas(); }

private:
    void RefitCanvas() const;

    float mMatch = 0;
};

}  // namespace engine
