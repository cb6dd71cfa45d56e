#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/bitmap.h"
#include "runtime/files.h"

// Draws the sample's pictures and sounds, so that nothing generated is committed. The same call makes the same bytes.
// Usage: zorn-sample-art OUT, which receives the assets under their project paths.

namespace {

namespace fs = std::filesystem;
using engine::Bitmap;
using engine::Color;
using engine::Color32;

constexpr std::string_view kProject = "Assets/Game/GameAsset/";

Color Mix(const Color& from, const Color& to, float t) { return from + (to - from) * Color{t, t, t, t}; }

/// One colour per pixel, from the pixel's position as fractions of the picture.
Bitmap Paint(int width, int height, const std::function<Color(float x, float y)>& shade) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float fx = (static_cast<float>(x) + 0.5F) / static_cast<float>(width);
            const float fy = (static_cast<float>(y) + 0.5F) / static_cast<float>(height);
            bitmap.At(x, y) = Color32::From(shade(fx, fy));
        }
    }
    return bitmap;
}

/// How far, in fractions of `width`, a point lies inside a rounded rectangle that fills the picture: 1 well inside.
float RoundedCoverage(float x, float y, float aspect, float radius) {
    const float px = std::abs(x - 0.5F) * aspect;
    const float py = std::abs(y - 0.5F);
    const float qx = std::max(px - (0.5F * aspect - radius), 0.0F);
    const float qy = std::max(py - (0.5F - radius), 0.0F);
    const float outside = std::hypot(qx, qy) - radius;
    return std::clamp(0.5F - outside * 60, 0.0F, 1.0F);
}

/// A stadium at dusk seen from the stands: sky, floodlight glow, and a striped pitch with its lines.
Bitmap Backdrop(int width, int height) {
    const Color sky = Color::FromRgb(0x0b1d3a);
    const Color glow = Color::FromRgb(0x3a6fb0);
    const Color grassDark = Color::FromRgb(0x1f6b2c);
    const Color grassLight = Color::FromRgb(0x2a8a3a);
    return Paint(width, height, [&](float x, float y) {
        if (y > 0.45F) {
            const float lights = std::exp(-std::pow((x - 0.2F) * 6, 2.0F)) + std::exp(-std::pow((x - 0.8F) * 6, 2.0F));
            return Mix(sky, glow, std::clamp((1 - y) * 1.4F + lights * 0.35F * (1 - y), 0.0F, 1.0F));
        }
        // Perspective: stripes narrow towards the horizon.
        const float depth = 0.45F / std::max(0.45F - y, 0.02F);
        const bool light = static_cast<int>(std::floor(depth * 3)) % 2 == 0;
        Color grass = light ? grassLight : grassDark;
        const float centre = std::abs((x - 0.5F) * depth);
        const bool onLine = std::abs(centre - 0.0F) < 0.004F * depth || std::abs(y - 0.25F) < 0.003F;
        if (onLine) grass = Mix(grass, Color{1, 1, 1, 1}, 0.7F);
        return Mix(grass, Color{0, 0, 0, 1}, 0.35F * (0.45F - y) / 0.45F);
    });
}

/// White with soft rounded corners, for tinting.
Bitmap RoundedBox(int width, int height, float radius) {
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    return Paint(width, height, [&](float x, float y) {
        const float shade = 0.88F + 0.12F * y;
        return Color{shade, shade, shade, RoundedCoverage(x, y, aspect, radius)};
    });
}

/// A ball of the classic pattern, on transparency.
Bitmap Ball(int side) {
    return Paint(side, side, [](float x, float y) {
        const float dx = x - 0.5F;
        const float dy = y - 0.5F;
        const float r = std::hypot(dx, dy);
        if (r > 0.48F) return Color{0, 0, 0, 0};
        const float angle = std::atan2(dy, dx);
        const bool patch = r < 0.14F || (r > 0.3F && std::cos(angle * 5) > 0.55F);
        const float lit = 1 - 0.45F * std::max(0.0F, dx + dy + 0.2F);
        const float tone = patch ? 0.1F : lit;
        return Color{tone, tone, tone, std::clamp((0.48F - r) * 80, 0.0F, 1.0F)};
    });
}

/// A round icon in one colour with a lighter rim.
Bitmap Icon(int side, const Color& colour) {
    return Paint(side, side, [&](float x, float y) {
        const float r = std::hypot(x - 0.5F, y - 0.5F);
        const float alpha = std::clamp((0.46F - r) * 60, 0.0F, 1.0F);
        const Color rim = Mix(colour, Color{1, 1, 1, 1}, 0.5F);
        Color c = r > 0.38F ? rim : Mix(colour, Color{0, 0, 0, 1}, 0.3F * (1 - y));
        c.a = alpha;
        return c;
    });
}

/// Pictures of one height side by side, as one texture for a sprite atlas.
Bitmap Strip(const std::vector<Bitmap>& pictures) {
    int width = 0;
    for (const auto& picture : pictures) width += picture.Width();
    Bitmap strip(width, pictures.front().Height());
    int left = 0;
    for (const auto& picture : pictures) {
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) strip.At(left + x, y) = picture.At(x, y);
        }
        left += picture.Width();
    }
    return strip;
}

/// A wide rounded strip in one colour that fades to the right, behind a toast's text.
Bitmap ToastBackground(const Color& colour) {
    constexpr int kWidth = 256;
    constexpr int kHeight = 64;
    constexpr float kAspect = static_cast<float>(kWidth) / kHeight;
    return Paint(kWidth, kHeight, [&](float x, float y) {
        Color c = Mix(colour, Color{0, 0, 0, 1}, 0.25F * (1 - y));
        c.a = 0.92F * RoundedCoverage(x, y, kAspect, 0.3F);
        return c;
    });
}

/// A soft round spot for particles.
Bitmap Spark(int side) {
    return Paint(side, side, [](float x, float y) {
        const float r = std::hypot(x - 0.5F, y - 0.5F) * 2;
        const float alpha = std::clamp(1 - r, 0.0F, 1.0F);
        return Color{1, 0.95F, 0.7F, alpha * alpha};
    });
}

void Write(const fs::path& out, std::string_view path, const runtime::Bytes& bytes) {
    const auto file = out / kProject / path;
    fs::create_directories(file.parent_path());
    runtime::ReplaceFile(file, bytes);
}

void WritePng(const fs::path& out, std::string_view path, const Bitmap& bitmap) {
    Write(out, path, engine::EncodePng(bitmap));
}

/// 16-bit mono samples at `rate`, as a RIFF wave.
runtime::Bytes Wave(const std::vector<float>& samples, std::uint32_t rate) {
    runtime::Bytes bytes;
    const auto put = [&bytes](std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) bytes.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFF));
    };
    const auto tag = [&bytes](std::string_view text) {
        for (const char c : text) bytes.push_back(static_cast<unsigned char>(c));
    };
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    tag("RIFF");
    put(36 + dataSize, 4);
    tag("WAVEfmt ");
    put(16, 4);
    put(1, 2);  // integers
    put(1, 2);  // one channel
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(dataSize, 4);
    for (const float sample : samples) {
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0F, 1.0F) * 32767));
        put(static_cast<std::uint16_t>(value), 2);
    }
    return bytes;
}

constexpr std::uint32_t kRate = 22050;
constexpr float kTau = 2 * std::numbers::pi_v<float>;

/// A short bright click, for buttons.
std::vector<float> Click() {
    std::vector<float> samples(kRate / 20);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        samples[i] = 0.6F * std::sin(kTau * 1320 * t) * std::exp(-t * 60);
    }
    return samples;
}

/// A whistle: two tones that warble.
std::vector<float> Whistle() {
    std::vector<float> samples(kRate * 3 / 4);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float envelope = std::min(t * 40, 1.0F) * std::min((0.75F - t) * 20, 1.0F);
        samples[i] = 0.35F * envelope * std::sin(kTau * (2900 + 120 * std::sin(kTau * 28 * t)) * t);
    }
    return samples;
}

/// Four bars of a calm loop in A minor: bass and a plucked arpeggio.
std::vector<float> Music() {
    constexpr float kBeat = 0.5F;
    constexpr std::array<float, 4> kBass = {110.0F, 87.31F, 130.81F, 98.0F};
    constexpr std::array<float, 4> kArpeggio = {1.0F, 1.2F, 1.5F, 2.0F};
    std::vector<float> samples(static_cast<std::size_t>(kRate * kBeat * 16));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const auto beat = static_cast<std::size_t>(t / kBeat);
        const float inBeat = t - static_cast<float>(beat) * kBeat;
        const float root = kBass[(beat / 4) % 4];
        const float bass = 0.25F * std::sin(kTau * root * t);
        const float note = root * 2 * kArpeggio[beat % 4];
        const float pluck = 0.2F * std::sin(kTau * note * t) * std::exp(-inBeat * 6);
        samples[i] = bass + pluck;
    }
    return samples;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zorn-sample-art OUT\n");
        return 2;
    }
    const fs::path out = argv[1];
    try {
        WritePng(out, "UI/Loading/Background.png", Backdrop(1280, 720));
        WritePng(out, "UI/Common/Button.png", RoundedBox(256, 96, 0.22F));
        WritePng(out, "UI/Common/Panel.png", RoundedBox(256, 256, 0.08F));
        WritePng(out, "UI/Common/Ball.png", Ball(128));
        // Both strips are cut into sprites by the atlases beside them in the content.
        WritePng(out, "UI/Icons/Icons.png",
                 Strip({Icon(96, Color::FromRgb(0xe0a020)), Icon(96, Color::FromRgb(0x3b82f6)),
                        Icon(96, Color::FromRgb(0xdc2626)), Icon(96, Color::FromRgb(0x16a34a))}));
        WritePng(out, "UI/Toast/Toast.png",
                 Strip({ToastBackground(Color::FromRgb(0x1e3a8a)), ToastBackground(Color::FromRgb(0xb45309)),
                        ToastBackground(Color::FromRgb(0xb91c1c))}));
        WritePng(out, "Effects/Textures/Spark.png", Spark(64));
        Write(out, "Audios/Click.wav", Wave(Click(), kRate));
        Write(out, "Audios/Whistle.wav", Wave(Whistle(), kRate));
        Write(out, "Audios/Music.wav", Wave(Music(), kRate));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zorn-sample-art: %s\n", error.what());
        return 1;
    }
    return 0;
}
