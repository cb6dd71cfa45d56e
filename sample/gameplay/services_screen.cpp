/*
 * Wires each button of the services template to one game service, fills the pictures and starts a
 * countdown. Open does all of this; PlayThrough then clicks the same buttons and waits for what
 * each should show. The two rely on the same paths, keys and child order in the template, so a
 * change to one usually needs the other changed too.
 */
#include "services_screen.h"

#include "boot/services/time/client_time.h"
#include "engine/loop/wait.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "presentation/atlas/ui_icon.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/badges/reddot_manager.h"
#include "presentation/effects/particle_instance.h"
#include "presentation/effects/ui_particle.h"
#include "presentation/images/ui_atlas_image.h"
#include "presentation/images/ui_texture.h"
#include "presentation/localization/lang_key.h"
#include "presentation/localization/localizer.h"
#include "presentation/ui/button_assist.h"
#include "presentation/ui/global_notice_view.h"
#include "presentation/ui/toast_panel.h"
#include "runtime/errors.h"

namespace Demo {
namespace {

constexpr const char* kBadge = "Services.Mail";
constexpr const char* kWhistle = "Whistle";
constexpr const char* kMusic = "Music";
// Also sets how long PlayThrough waits for the countdown's end.
constexpr int kCountdownSeconds = 3;

// Part throws on a wrong path, so a template without one of the buttons fails when the screen
// opens and not at the click.
void OnClick(engine::Node& root, const std::string& path, std::function<void()> action) {
    Part(root, path).GetComponent<engine::Button>()->onClick += std::move(action);
}

// A node under a hidden parent counts as hidden too.
bool Shows(const engine::Node& node) { return node.ActiveInHierarchy(); }

}  // namespace

// The countdown ends with the screen's node; the music would play on.
void ServicesScreen::Close() { Game::AudioManager::Stop(kMusic); }

void ServicesScreen::Open(engine::Node& root) {
    mScreen = Build("UI/Services", root);
    auto& screen = *mScreen;

    Part(screen, "Toasts").GetComponent<Game::ToastPanel>()->InitToastPanel(3);
    OnClick(screen, "Actions/Toast",
            [] { Game::ToastPanel::Instance()->ShowToast(Game::ToastType::RewardLog, "Three points, well earned."); });
    OnClick(screen, "Actions/Language", [] {
        const auto& languages = I18n::LangKey::LangList;
        // The remainder wraps the last language round to the first: with three, index 2 gives (2 +
        // 1) % 3 = 0.
        const auto next = (static_cast<std::size_t>(I18n::Localizer::CurrentLangIndex()) + 1) % languages.size();
        I18n::Localizer::LoadLang(std::string(languages[next]));
        I18n::Localizer::InjectAll();
    });
    OnClick(screen, "Actions/Notice", [] {
        Game::GlobalNoticeView::Instance()->ShowNotice("Kick-off", "The match starts in ten minutes.", "Later",
                                                       "Ready");
    });
    OnClick(screen, "Actions/Badge", [] {
        auto& badges = Game::ReddotManager::Instance();
        // Adds one to the present count. PlayThrough clicks twice and expects "2", so it relies on
        // the count starting at zero.
        badges.MarkReddot(kBadge, badges.GetKeyNum(kBadge) + 1, "");
    });
    OnClick(screen, "Actions/Effect",
            [effect = Part(screen, "Effect").GetComponent<Game::UIParticleController>()] { effect->Play(); });
    OnClick(screen, "Actions/Sound", [] {
        Game::AudioManager::PlayOnce(kWhistle);
        // A second click blows the whistle again but leaves music that is already playing alone.
        if (!Game::AudioManager::IsPlaying(kMusic)) {
            Game::AudioManager::PlayLong(kMusic, Game::AudioManager::PlayType::Normal);
        }
    });

    // Pictures through the widgets' hooks: four sprites of the atlas that the atlas table names "Icons", a texture
    // that the widget names itself, and a grey icon drawn into an icon atlas.
    const char* sprites[] = {"goal", "star", "heart", "leaf"};
    // The nodes are found here by their names "0" to "3", while PlayThrough takes them by child
    // index, so the template must keep them in that order.
    for (int i = 0; i < 4; ++i) {
        Part(screen, "Icons/" + std::to_string(i))
            .GetComponent<Game::UIAtlasImage>()
            ->SetAtlasSprite("Icons", sprites[i]);
    }
    Part(screen, "Icons/5").GetComponent<Game::UIIcon>()->SetIcon("UI/Common/Ball", true);

    // Must be set before the countdown starts, because the tick takes its own copy of this
    // reference.
    mCountdown = Part(screen, "Countdown").GetComponent<engine::Text>();
    StartCountdown(kCountdownSeconds);
}

void ServicesScreen::StartCountdown(int seconds) {
    mTick = [text = mCountdown](std::int32_t left, const std::string&) {
        // With 2 left the text is "Kick-off in 2 s"; at zero or below it is "Kick-off!", the exact
        // text that PlayThrough waits for.
        if (text) text->SetText(left > 0 ? "Kick-off in " + std::to_string(left) + " s" : "Kick-off!");
    };
    // The end is a point in server time, not a duration.
    const auto end = Game::ClientTime::CurServerTime() + seconds;
    Game::TimerCounterManager::Instance().AddTimerCounterEx("SampleServices", end, mTick, Game::TimerType::Second,
                                                            mScreen, true);
}

runtime::Task<> ServicesScreen::PlayThrough() {
    // Its own reference to the node, held across all the waits below.
    const engine::Ref<engine::Node> screen = mScreen;

    // Each language in turn, and back to the first.
    const auto greeting = Part(*screen, "Greeting").GetComponent<engine::Text>();
    // The text is remembered only once there is one, since the later comparisons need a real
    // greeting.
    co_await Expect([&] { return !greeting->GetText().empty(); }, "A greeting");
    const std::string first = greeting->GetText();
    co_await ClickOn(Part(*screen, "Actions/Language"));
    co_await Expect([&] { return !greeting->GetText().empty() && greeting->GetText() != first; },
                    "A greeting in another language");
    // Starts at 1 because one click is already done. With three languages, 1 + 2 clicks lead back
    // to the first.
    for (std::size_t i = 1; i < I18n::LangKey::LangList.size(); ++i)
        co_await ClickOn(Part(*screen, "Actions/Language"));
    co_await Expect([&] { return greeting->GetText() == first; }, "The first language again");

    const auto& icons = Part(*screen, "Icons");
    // The pictures are checked together, each by the sign its widget gives: a sprite for the first
    // four, a texture for the fifth, and for the icon an enabled image with a material.
    co_await Expect(
        [&] {
            for (int i = 0; i < 4; ++i) {
                if (!icons.Child(i)->GetComponent<engine::Image>()->GetSprite()) return false;
            }
            const auto icon = icons.Child(5)->GetComponent<engine::RawImage>();
            return icons.Child(4)->GetComponent<Game::UITexture>()->GetTexture() && icon->Enabled() && icon->material;
        },
        "Pictures through the widgets' hooks");

    co_await ClickOn(Part(*screen, "Actions/Notice"));
    auto* notice = Game::GlobalNoticeView::Instance();
    co_await Expect([&] { return Shows(notice->GetNode()); }, "A notice");
    // The right-hand button has to close the notice, or the next wait fails.
    co_await ClickOn(notice->tipsBtnRight->GetNode());
    co_await Expect([&] { return !Shows(notice->GetNode()); }, "The notice's closing");

    co_await ClickOn(Part(*screen, "Actions/Sound"));
    co_await Expect([] { return Game::AudioManager::IsPlaying(kMusic); }, "Music");

    // The countdown has been running since Open, so part of it is already over; the limit is 3 + 2
    // = 5 seconds from here.
    co_await Expect([&] { return mCountdown->GetText() == "Kick-off!"; }, "The countdown's end", kCountdownSeconds + 2);

    co_await ClickOn(Part(*screen, "Actions/Badge"));
    co_await ClickOn(Part(*screen, "Actions/Badge"));
    auto& badge = Part(*screen, "Actions/Badge/Reddot");
    const auto count = Part(badge, "Count").GetComponent<engine::Text>();
    // Both clicks must have been counted and the badge itself must be visible.
    co_await Expect([&] { return Shows(badge) && count->GetText() == "2"; }, "A badge counting two");

    co_await ClickOn(Part(*screen, "Actions/Toast"));
    const auto& toasts = Part(*screen, "Toasts");
    // Child 0 is passed over; the toast is looked for in the second child, which may not exist
    // yet, hence the count first.
    co_await Expect([&] { return toasts.ChildCount() > 1 && Shows(*toasts.Child(1)); }, "A toast");

    co_await ClickOn(Part(*screen, "Actions/Effect"));
    const auto effect = Part(*screen, "Effect").GetComponent<Game::UIParticleController>();
    // The instance is tested first, as there may be none in the frames just after the click.
    co_await Expect([&] { return effect->Instance() && effect->Instance()->Playing(); }, "An effect");
    // Long enough for the toast to rise and the sparks to spread, for whoever looks at the picture.
    co_await engine::WaitSeconds(0.6F);
}

}  // namespace Demo
