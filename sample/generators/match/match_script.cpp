/*
 * Plays a small football simulation in fixed time steps and turns it into a stream of records. For
 * each frame, Script applies the planned moments and notes events, Step moves the ball and people,
 * and Pack stores the result under the frame's stamp. Only when both halves are played does Write
 * lay out events and frames, because a goal's highlight begins before the goal. All chance comes
 * from one seeded generator, so the order of the draws is part of the result.
 */
#include "sample/generators/match/match_script.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "standins/framefeed/frame_codec.h"

namespace sample {
namespace {

// Players' targets are kept within these two half extents. The goal line lies further out, so a
// shot ends beyond the reach of any target.
constexpr float kHalfWidth = 115;
constexpr float kHalfLength = 176;
constexpr float kGoalLine = 183;
constexpr float kBallHeight = 0.35F;
// Indices 0 to 10 are team 0 and 11 to 21 team 1. The index modulo 11 is the slot in the
// formation, and slot 0 keeps goal.
constexpr int kPlayers = 22;
constexpr std::int16_t kHighlightGoal = 5;

/// Where a side stands, as (across, along) with "along" toward the goal that it attacks.
constexpr std::array<glm::vec2, 11> kFormation{{{0, -165},
                                                {-70, -110},
                                                {-25, -118},
                                                {25, -118},
                                                {70, -110},
                                                {-75, -50},
                                                {-25, -58},
                                                {25, -58},
                                                {75, -50},
                                                {-22, -12},
                                                {22, -12}}};

// A player or a referee. The position is (across, along), which becomes x and z in the frame. The
// heading is in radians, with 0 facing +z, and the phase drives the running movement.
struct Player {
    std::int32_t id = 0;
    int team = 0;
    glm::vec2 position{0};
    glm::vec2 velocity{0};
    float heading = 0;
    float phase = 0;
};

// The second counts from the start of the half. The team is the shooter's own, also for an own
// goal. The shot needs four seconds before the goal and the restart three after it, so two goals
// in a half must lie more than seven seconds apart.
struct ScriptedGoal {
    float second;
    int shooterTeam;
    int shooterSlot;
    bool ownGoal;
};

// The ball is in one of three states: held by mOwner, in flight, or at rest after a goal with
// neither. Whoever calls GiveBall during a flight must end the flight first, while Kick takes the
// ball from its owner. An object is meant for a single Play, since frames and events pile up in
// it.
class Match {
public:
    explicit Match(const MatchPlan& plan) : mPlan(plan), mRandom(plan.seed) {
        for (int index = 0; index < kPlayers; ++index) {
            mPlayers[index].id = index + 1;
            mPlayers[index].team = index / 11;
        }
        // Referees get the ids 90 to 92, clear of the players' 1 to 22.
        for (int index = 0; index < 3; ++index) mReferees[index].id = 90 + index;
    }

    PlayedMatch Play() {
        PlayedMatch played;
        // One list for each half. A goal whose second lies beyond the length of the half is never
        // reached.
        const std::array<std::vector<ScriptedGoal>, 2> goals{
            {{{8, 0, 9, false}, {25, 0, 2, true}}, {{10, 1, 10, false}, {22, 0, 10, false}, {34, 0, 9, false}}}};
        const int perHalf = mPlan.framesPerSecond * mPlan.secondsPerHalf;
        for (int half = 0; half < 2; ++half) {
            StartHalf(half);
            for (int frame = 0; frame < perHalf; ++frame) {
                // Stamps start at 1 and run on through both halves: with 100 frames a half, the
                // second half begins at 101.
                const std::int32_t stamp = half * perHalf + frame + 1;
                if (frame == 0)
                    Event(stamp, fmt::format(R"({{"name":"StartHalf","timestamp":{},"half":{}}})", stamp, half + 1));
                // Comes before Step, so that a shot begun here already moves in this frame, and
                // after the StartHalf event, so that the kick-off's possession is reported second.
                Script(half, static_cast<float>(frame) / static_cast<float>(mPlan.framesPerSecond), stamp, goals[half],
                       played);
                Step(1.0F / static_cast<float>(mPlan.framesPerSecond), half);
                if (frame == perHalf - 1)
                    Event(stamp, fmt::format(R"({{"name":"EndHalf","timestamp":{},"half":{}}})", stamp, half + 1));
                // Packed after Step, so the frame shows the state at the end of its time step.
                mFrames[stamp] = Pack(stamp);
            }
        }
        played.frames = 2 * perHalf;
        played.stream = Write(played.goals);
        return played;
    }

private:
    /// +1 when the team attacks +z in this half.
    [[nodiscard]] static float Direction(int team, int half) { return (team == 0) == (half == 0) ? 1.0F : -1.0F; }

    // Turning both axes rotates the formation by half a circle, which keeps each player on his own
    // side of the team: slot 4 at (70, -110) stands at (-70, 110) when the team attacks the other
    // way.
    [[nodiscard]] glm::vec2 Base(int index, int half) const {
        const auto& spot = kFormation[static_cast<std::size_t>(index % 11)];
        const float direction = Direction(mPlayers[index].team, half);
        return {spot.x * direction, spot.y * direction};
    }

    void StartHalf(int half) {
        for (int index = 0; index < kPlayers; ++index) {
            // Drawn toward the middle, yet still in the team's own half: the goalkeeper's -165
            // becomes -99.
            mPlayers[index].position = Base(index, half) * glm::vec2(1, 0.6F);
            mPlayers[index].velocity = glm::vec2(0);
        }
        // Comes after the placing, because it moves the player who kicks off to the centre. Team 0
        // starts the first half, team 1 the second.
        Kickoff(half == 0 ? 0 : 1, half);
    }

    void Kickoff(int team, int /*half*/) {
        mBall = glm::vec3(0, kBallHeight, 0);
        mFlight = false;
        mResting = false;
        // Sets mOwner, which the next line uses to place the team's slot 9 beside the centre spot.
        GiveBall(team * 11 + 9);
        mPlayers[mOwner].position = glm::vec2(-3, 0);
    }

    void GiveBall(int index) {
        mOwner = index;
        // The owner keeps the ball for 1.2 to 3 seconds before he passes.
        mPassIn = 1.2F + 1.8F * Uniform();
        // Only noted here, since the stamp is not known; the next pass through Script writes the
        // event. A ball received in Step is therefore reported one frame later.
        mPendingPossession = true;
    }

    // The single source of chance. One draw more or fewer changes everything that is played after
    // it.
    float Uniform() { return std::uniform_real_distribution<float>(0, 1)(mRandom); }

    void Event(std::int32_t stamp, std::string text) { mEvents[stamp].push_back(std::move(text)); }

    /// The scripted moments: a shot on goal four seconds before each goal, the goal, and the kick-off after it.
    void Script(int half, float second, std::int32_t stamp, const std::vector<ScriptedGoal>& goals,
                PlayedMatch& played) {
        // Half a frame, so that each moment matches one frame only. At 10 frames a second, a goal
        // at second 8 gives the ball to the shooter in frame 40, the shot in 70 and the goal in
        // 80.
        const float step = 0.5F / static_cast<float>(mPlan.framesPerSecond);
        for (const auto& goal : goals) {
            const int shooter = goal.shooterTeam * 11 + goal.shooterSlot;
            // An own goal turns the shot round: team 0 attacks +z in the first half, so its own
            // goal flies toward -183.
            const float attack = Direction(goal.shooterTeam, half) * (goal.ownGoal ? -1.0F : 1.0F);
            if (std::abs(second - (goal.second - 4)) < step) {
                mFlight = false;
                mResting = false;
                GiveBall(shooter);
                // Long enough that no pass comes before the shot three seconds later.
                mPassIn = 100;
            }
            if (std::abs(second - (goal.second - 1)) < step) {
                // The shot flies for one second and so arrives as the goal is due, up to 6 to
                // either side of the middle. It has no receiver, so nobody takes the ball over at
                // the end.
                Kick(glm::vec3((Uniform() - 0.5F) * 12, 2.5F, attack * kGoalLine), 1, -1);
                // Must follow Kick, which clears the flag.
                mShot = true;
            }
            if (std::abs(second - goal.second) < step) {
                const int team = goal.shooterTeam;
                const auto& player = mPlayers[shooter];
                Event(
                    stamp,
                    fmt::format(
                        R"({{"name":"Goal","timestamp":{},"TeamID":{},"PlayerID":{},"PlayerDBID":{},"IsOwnGoal":{}}})",
                        stamp, team, player.id, 5000 + player.id, goal.ownGoal));
                played.goals.push_back({stamp, team, player.id, goal.ownGoal});
                mFlight = false;
                mResting = true;
                // From five seconds before the goal up to, but not including, one second after it.
                // At 10 frames a second, a goal at stamp 81 gives the range 31 to 91, which is 60
                // frames.
                mHighlights.emplace_back(std::max(stamp - 5 * mPlan.framesPerSecond, 1), stamp + mPlan.framesPerSecond);
            }
            if (std::abs(second - (goal.second + 3)) < step) {
                // The side that conceded kicks off. For an own goal by team 0 both tests are true,
                // so homeScored is false and team 0 restarts.
                const bool homeScored = (goal.shooterTeam == 0) != goal.ownGoal;
                Kickoff(homeScored ? 1 : 0, half);
            }
        }
        // Runs after the goals, so that a ball given to a shooter or for a kick-off in this frame
        // is reported with this frame's stamp.
        if (mPendingPossession && mOwner >= 0) {
            const auto& owner = mPlayers[mOwner];
            Event(stamp,
                  fmt::format(R"({{"name":"GainPossesion","timestamp":{},"PlayerID":{},"PlayerDBID":{},"TeamID":{}}})",
                              stamp, owner.id, 5000 + owner.id, owner.team));
            mPendingPossession = false;
        }
    }

    // Starts a flight from where the ball is now. A receiver of -1 means that it ends with nobody.
    void Kick(const glm::vec3& to, float seconds, int receiver) {
        mFrom = mBall;
        mTo = to;
        mFlightTime = 0;
        mFlightLength = seconds;
        mReceiver = receiver;
        mFlight = true;
        mShot = false;
        mOwner = -1;
    }

    void Pass(int half) {
        const auto& owner = mPlayers[mOwner];
        const float attack = Direction(owner.team, half);
        // Mostly to a team mate further up, now and then straight to an opponent.
        std::vector<int> choices;
        // Starts at slot 1, so the goalkeeper is never chosen.
        for (int index = owner.team * 11 + 1; index < owner.team * 11 + 11; ++index) {
            // A mate may be up to 20 behind, measured along the attack. With attack -1 and the
            // owner at 10, one at 25 gives -15 and counts; one at 35 gives -25 and does not.
            if (index != mOwner && (mPlayers[index].position.y - owner.position.y) * attack > -20)
                choices.push_back(index);
        }
        // The remainder keeps the index in range even if the product rounds up to the number of
        // choices.
        int receiver = choices.empty() ? owner.team * 11 + 6
                                       : choices[static_cast<std::size_t>(Uniform() * choices.size()) % choices.size()];
        // In 15 of 100 passes the ball goes to the opponent nearest to the chosen mate.
        if (Uniform() < 0.15F) receiver = Nearest(1 - owner.team, mPlayers[receiver].position);
        const auto& target = mPlayers[receiver];
        // Aims at where the receiver will be in 0.8 seconds if he keeps his velocity.
        const glm::vec2 landing = target.position + target.velocity * 0.8F;
        const float distance = glm::length(landing - glm::vec2(mBall.x, mBall.z));
        // A distance of 70 takes one second; 140 would take two but is held to 1.6.
        Kick(glm::vec3(landing.x, kBallHeight, landing.y), std::clamp(distance / 70, 0.4F, 1.6F), receiver);
    }

    // Looks at outfield players only. On equal distance the lower index wins.
    [[nodiscard]] int Nearest(int team, const glm::vec2& point) const {
        int best = team * 11 + 1;
        for (int index = team * 11 + 1; index < team * 11 + 11; ++index) {
            if (glm::length(mPlayers[index].position - point) < glm::length(mPlayers[best].position - point))
                best = index;
        }
        return best;
    }

    void Step(float dt, int half) {
        // Taken before anything moves, so everyone in this step reacts to the same ball position.
        const glm::vec2 ball(mBall.x, mBall.z);
        if (mOwner >= 0) {
            mPassIn -= dt;
            // A pass begun here starts to move in the next step, because the flight is handled in
            // the other branch.
            if (mPassIn <= 0) Pass(half);
        } else if (mFlight) {
            mFlightTime += dt;
            // Held at 1, so a ball that nobody receives waits at its target.
            const float t = std::min(mFlightTime / mFlightLength, 1.0F);
            mBall = glm::mix(mFrom, mTo, t);
            // 4t(1 - t) is 0 at both ends and 1 halfway, so it adds an arc without moving the
            // ends. A pass over 50 rises by 4 at its peak, a shot by 2.
            mBall.y += (mShot ? 2.0F : std::max(glm::length(mTo - mFrom) * 0.08F, 0.5F)) * 4 * t * (1 - t);
            mSpin = glm::angleAxis(mFlightTime * 9, glm::vec3(1, 0, 0)) * mSpin;
            if (t >= 1 && mReceiver >= 0) {
                mFlight = false;
                // The receiver gets the ball wherever he has got to; the end of this step puts it
                // at his feet.
                GiveBall(mReceiver);
            }
        }
        // One outfield player goes for the ball, from the side against its owner or receiver. With
        // neither, as during a shot, he comes from team 0.
        const int chasing = mOwner >= 0 ? Nearest(1 - mPlayers[mOwner].team, ball)
                                        : Nearest(mReceiver >= 0 ? 1 - mPlayers[mReceiver].team : 0, ball);
        for (int index = 0; index < kPlayers; ++index) {
            auto& player = mPlayers[index];
            const float attack = Direction(player.team, half);
            glm::vec2 target = Base(index, half);
            float speed = 11;
            if (index % 11 == 0) {
                // The goalkeeper stays at his depth and shifts sideways with the ball: at 60
                // across he moves to 9, at 100 he stops at 12.
                target.x = std::clamp(ball.x * 0.15F, -12.0F, 12.0F);
            } else {
                // The whole side drifts with the ball and pushes 25 further forward.
                target += glm::vec2(ball.x * 0.35F, ball.y * 0.55F + attack * 25);
            }
            // The roles are tried in this order and replace the place in the formation. While the
            // ball rests after a goal, nobody chases it.
            if (index == mOwner) {
                target = player.position + glm::vec2(std::sin(player.phase * 0.3F) * 6, attack * 20);
                speed = 15;
            } else if (mFlight && index == mReceiver) {
                target = glm::vec2(mTo.x, mTo.z);
                speed = 16;
            } else if (index == chasing && !mResting) {
                target = ball;
                speed = 16;
            }
            target = glm::clamp(target, glm::vec2(-kHalfWidth, -kHalfLength), glm::vec2(kHalfWidth, kHalfLength));
            Move(player, target, speed, dt, ball);
        }
        // Done after the players have moved, so the ball stays 2.2 ahead of its owner's new
        // position and turns about the axis across his heading.
        if (mOwner >= 0) {
            const auto& owner = mPlayers[mOwner];
            const glm::vec2 ahead(std::sin(owner.heading), std::cos(owner.heading));
            const glm::vec2 at = owner.position + ahead * 2.2F;
            mSpin = glm::angleAxis(glm::length(owner.velocity) * dt * 0.8F, glm::vec3(ahead.y, 0, -ahead.x)) * mSpin;
            mBall = glm::vec3(at.x, kBallHeight, at.y);
        }
        // The referee keeps close to play; his assistants walk the touch lines.
        Move(mReferees[0], ball + glm::vec2(25, -18), 13, dt, ball);
        // One assistant follows the ball in the half below zero, the other in the half above; each
        // waits at the middle while play is in the other's half.
        Move(mReferees[1], glm::vec2(-kHalfWidth - 5, std::clamp(ball.y, -kHalfLength, 0.0F)), 12, dt, ball);
        Move(mReferees[2], glm::vec2(kHalfWidth + 5, std::clamp(ball.y, 0.0F, kHalfLength)), 12, dt, ball);
    }

    static void Move(Player& player, const glm::vec2& target, float speed, float dt, const glm::vec2& ball) {
        const glm::vec2 gap = target - player.position;
        const float distance = glm::length(gap);
        // He slows down as he arrives: at speed 11 from a distance of 5.5 on. Within 0.5 he stops,
        // which also keeps the division away from zero.
        const glm::vec2 wanted = distance > 0.5F ? gap / distance * std::min(speed, distance * 2) : glm::vec2(0);
        // Velocity closes only part of the gap in each step, 0.2 of it at 20 frames a second. The
        // cap at 1 prevents overshooting with long steps.
        player.velocity += (wanted - player.velocity) * std::min(dt * 4, 1.0F);
        player.position += player.velocity * dt;
        const float pace = glm::length(player.velocity);
        // Someone almost standing has no useful direction of travel, so he turns to the ball.
        const glm::vec2 facing = pace > 1.5F ? player.velocity : ball - player.position;
        if (glm::length(facing) > 0.01F) {
            float turn = std::atan2(facing.x, facing.y) - player.heading;
            // Brings the turn into half a circle either way, so he takes the shorter one: from 170
            // to -170 degrees, -340 becomes 20.
            turn = std::remainder(turn, 2 * glm::pi<float>());
            player.heading += turn * std::min(dt * 6, 1.0F);
        }
        // Grows with the distance covered and not with time, so the legs stop when he does.
        player.phase += pace * dt * 0.42F;
    }

    [[nodiscard]] static framefeed::SlotPose Pose(const Player& player) {
        framefeed::SlotPose pose;
        pose.id = player.id;
        pose.position = {player.position.x, 0, player.position.y};
        const float pace = glm::length(player.velocity);
        // The size of the swing in radians: 0 when standing, 0.35 at pace 7, and 0.7 from pace 14
        // on.
        const float stride = std::min(pace / 14, 1.0F) * 0.7F;
        const float swing = std::sin(player.phase);
        const glm::vec3 across(1, 0, 0);
        // The body rises twice in each full swing, once for each leg.
        pose.root = {0, 0.25F * std::abs(swing) * stride, 0};
        pose.rotations[0] = glm::angleAxis(player.heading, glm::vec3(0, 1, 0));
        pose.rotations[2] = glm::angleAxis(-stride * swing, across);
        // Bends beyond the resting 0.1 in one half of the swing; rotation 7 does so in the other
        // half, so the legs alternate.
        pose.rotations[3] = glm::angleAxis(0.1F + stride * 1.1F * std::max(0.0F, -std::cos(player.phase)), across);
        pose.rotations[6] = glm::angleAxis(stride * swing, across);
        pose.rotations[7] = glm::angleAxis(0.1F + stride * 1.1F * std::max(0.0F, std::cos(player.phase)), across);
        pose.rotations[10] = glm::angleAxis(0.25F * stride, across);
        // The arms hang at rest: each swings with the other side's leg and bends more at the elbow as the pace grows.
        pose.rotations[15] = glm::angleAxis(-stride * swing * 0.8F, across);
        pose.rotations[19] = glm::angleAxis(stride * swing * 0.8F, across);
        pose.rotations[16] = glm::angleAxis(-0.2F - stride * 0.9F, across);
        pose.rotations[20] = glm::angleAxis(-0.2F - stride * 0.9F, across);
        return pose;
    }

    // Slots 0 to 21 are the players in index order and 22 to 24 the referees.
    runtime::Bytes Pack(std::int32_t stamp) const {
        framefeed::FramePose frame;
        frame.timeStamp = stamp;
        frame.ball = mBall;
        frame.ballRotation = mSpin;
        for (int index = 0; index < kPlayers; ++index)
            frame.slots[static_cast<std::size_t>(index)] = Pose(mPlayers[index]);
        for (int index = 0; index < 3; ++index)
            frame.slots[static_cast<std::size_t>(kPlayers + index)] = Pose(mReferees[index]);
        runtime::Bytes unpacked(framefeed::kUnpackedBytes);
        framefeed::Unpacked(frame, unpacked.data());
        // The buffer is first made large enough for packing, then cut to the length that Pack
        // returns.
        runtime::Bytes packed(static_cast<std::size_t>(framefeed::PackedSize(11, 11)));
        packed.resize(
            static_cast<std::size_t>(framefeed::Pack(unpacked.data(), packed.data(), static_cast<int>(packed.size()))));
        return packed;
    }

    // Every record has this shape: command, payload length, payload. Both numbers are big-endian,
    // and the length leaves out the eight bytes before the payload.
    static void Record(runtime::ByteWriter& out, std::int32_t command, const runtime::Bytes& payload) {
        out.WriteBigEndian(command).WriteBigEndian(static_cast<std::int32_t>(payload.size())).WriteBytes(payload);
    }

    // Each event becomes a record of its own, in the order in which it was noted. A stamp without
    // events writes nothing.
    void WriteEvents(runtime::ByteWriter& out, std::int32_t stamp) const {
        const auto found = mEvents.find(stamp);
        if (found == mEvents.end()) return;
        for (const auto& text : found->second) {
            runtime::ByteWriter payload;
            payload.WriteBytes(runtime::Bytes(11, 0)).WriteText(text);
            Record(out, 4, payload.Take());
        }
    }

    // The range leaves out `end`, and every stamp in it must have a frame, or at() throws. The
    // count is written in 16 bits, which limits a batch to 32767 frames.
    void WriteBatch(runtime::ByteWriter& out, std::int16_t kind, std::int32_t first, std::int32_t end) const {
        runtime::ByteWriter payload;
        std::int32_t total = 0;
        // The total stands before the frames in the payload, so it has to be summed first.
        for (auto stamp = first; stamp < end; ++stamp) total += static_cast<std::int32_t>(mFrames.at(stamp).size());
        payload.WriteBytes(runtime::Bytes(7, 0)).Write(kind).Write(static_cast<std::int16_t>(end - first));
        payload.WriteBytes(runtime::Bytes(10, 0)).Write(total);
        for (auto stamp = first; stamp < end; ++stamp) payload.WriteBytes(mFrames.at(stamp));
        Record(out, 9, payload.Take());
    }

    /// Single frames, a goal's run-up and celebration as one highlight, and now and then a plain batch of ten.
    runtime::Bytes Write(const std::vector<Goal>& /*goals*/) const {
        runtime::ByteWriter out;
        const auto last = static_cast<std::int32_t>(mFrames.size());
        // Each turn writes the stamps from `stamp` up to `end` and goes on at `end`, so every
        // frame is written exactly once.
        for (std::int32_t stamp = 1; stamp <= last;) {
            // A highlight is found only if the loop lands on its first stamp. That is why nothing
            // written before it may run past that stamp.
            const auto highlight =
                std::ranges::find_if(mHighlights, [&](const auto& range) { return range.first == stamp; });
            std::int32_t end = stamp + 1;
            std::int16_t kind = -1;
            if (highlight != mHighlights.end()) {
                end = std::min(highlight->second, last + 1);
                kind = kHighlightGoal;
            } else if (stamp % 100 == 50) {
                end = std::min(stamp + 10, last + 1);
                const bool crossesHighlight = std::ranges::any_of(
                    mHighlights, [&](const auto& range) { return range.first < end && range.second > stamp; });
                kind = crossesHighlight ? -1 : 0;
                if (crossesHighlight) end = stamp + 1;
            }
            // All events of the range go out before its frames, so those of a batch come ahead of
            // the whole batch.
            for (auto at = stamp; at < end; ++at) WriteEvents(out, at);
            if (kind < 0) {
                runtime::ByteWriter payload;
                payload.WriteBytes(runtime::Bytes(13, 0)).WriteBytes(mFrames.at(stamp));
                Record(out, 8, payload.Take());
            } else {
                WriteBatch(out, kind, stamp, end);
            }
            stamp = end;
        }
        return out.Take();
    }

    MatchPlan mPlan;
    std::mt19937 mRandom;
    std::array<Player, kPlayers> mPlayers{};
    std::array<Player, 3> mReferees{};
    glm::vec3 mBall{0, kBallHeight, 0};
    glm::quat mSpin{};
    // An index into mPlayers, or -1 when nobody has the ball.
    int mOwner = -1;
    float mPassIn = 0;
    bool mPendingPossession = false;
    bool mFlight = false;
    bool mShot = false;
    // Set by a goal and cleared when the ball is next given out by Script or Kickoff.
    bool mResting = false;
    glm::vec3 mFrom{0};
    glm::vec3 mTo{0};
    float mFlightTime = 0;
    float mFlightLength = 1;
    int mReceiver = -1;
    std::map<std::int32_t, std::vector<std::string>> mEvents;
    // Filled for every stamp from 1 on without gaps, which lets Write take the size as the last
    // stamp.
    std::map<std::int32_t, runtime::Bytes> mFrames;
    std::vector<std::pair<std::int32_t, std::int32_t>> mHighlights;
};

}  // namespace

// Each call plays a new Match, so nothing carries over from one to the next.
PlayedMatch PlayMatch(const MatchPlan& plan) { return Match(plan).Play(); }

}  // namespace sample
