// SPDX-License-Identifier: MIT
#include <array>
#include <benchmark/benchmark.h>
#include "RaceModel.h"
#include "UGeometry.h"

namespace {

// The ten posts of the stored layout, Shape1..Shape10, at the design size of the window.
constexpr std::array<TPostBox, PostCount> Posts{{{465, 335, 20, 19}, {583, 335, 20, 19}, {761, 20, 19, 19},
                                                 {761, 135, 19, 20}, {958, 335, 19, 19}, {1076, 335, 19, 19},
                                                 {790, 529, 20, 20}, {790, 645, 20, 20}, {465, 414, 20, 19},
                                                 {583, 414, 20, 19}}};
constexpr int ClientWidth = 1468, ClientHeight = 784, CreditHeight = 23;
constexpr int BodyWidth = 56, HeadWidth = 28;     // Easy
constexpr long double HalfPi = ExtendedPi / 2;

TSegment Gate(int g) { return GateBetween(Posts[2 * g], Posts[2 * g + 1]); }

TRaceCourse Course()
{
    TRaceCourse c;
    for (int i = 0; i < PostCount; ++i)
        c.Posts[i] = {{Posts[i].Left + Posts[i].Width / 2, Posts[i].Top + Posts[i].Height / 2}, Posts[i].Width};
    c.BodyWidth = BodyWidth;
    c.HeadWidth = HeadWidth;
    c.Right = ClientWidth;
    c.Bottom = ClientHeight - CreditHeight;
    return c;
}

// The Easy bug at its home position, heading up, with the five gates of the course.
TRaceState RaceAtHome()
{
    TRaceState r;
    r.Bug.BodyX = 504 + BodyWidth / 2;
    r.Bug.BodyY = 346 + BodyWidth / 2;
    r.Bug.HeadX = 518 + HeadWidth / 2;
    r.Bug.HeadY = 329 + HeadWidth / 2;
    r.Bug.BugLength = 31;
    r.Bug.BodyRadius = BodyWidth / 2.0L;
    r.Bug.HeadRadius = HeadWidth / 2.0L;
    r.Heading = HalfPi;
    for (int g = 0; g < GateCount; ++g)
        r.Gates[g] = {Gate(g), false};
    return r;
}

// A race of about 40 s; the heading is never reduced, so longer runs would make the trigonometry dearer.
constexpr int PassesPerRace = 4096;

// The scripted race of bench_race: full speed up from home, then circling at 45 degrees; a bounce's
// speed stands for one pass, as the window's slider would show it.
void BM_RacePass(benchmark::State& state)
{
    const TRaceCourse course = Course();
    TRaceState race = RaceAtHome();
    bool circling = false;
    int pass = 0, speed = 100;
    for (auto _ : state) {
        if (++pass % PassesPerRace == 0) {
            race = RaceAtHome();
            circling = false;
        }
        circling = circling || race.Bug.BodyY < 180;
        const TPassResult r = RacePass(race, speed, circling ? 45 : 0, course, 0.0101L);
        speed = r.Bounces() ? r.Speed : 100;
        benchmark::DoNotOptimize(DisplayDirection(race.Heading));
        benchmark::DoNotOptimize(r);
    }
    benchmark::DoNotOptimize(race.Distance);
}
BENCHMARK(BM_RacePass);

void BM_GateBetween(benchmark::State& state)
{
    std::array<TPostBox, PostCount> posts = Posts;
    for (auto _ : state) {
        benchmark::DoNotOptimize(posts);
        for (int g = 0; g < GateCount; ++g)
            benchmark::DoNotOptimize(GateBetween(posts[2 * g], posts[2 * g + 1]));
    }
}
BENCHMARK(BM_GateBetween);

// Gate and bug-axis pairs the loop meets: the axis at home (vertical), leaning across the Start gate,
// far from a gate, level with a gate (parallel), and lying along the End line (collinear).
struct Pair { const char* Name; TSegment Gate, Axis; };
const std::array<Pair, 5> Pairs{{
    {"vertical_across", Gate(0), {{532, 402}, {532, 329}}},
    {"leaning_across", Gate(0), {{520, 370}, {560, 320}}},
    {"far_away", Gate(2), {{532, 402}, {532, 329}}},
    {"parallel", Gate(1), {{700, 100}, {780, 100}}},
    {"collinear", Gate(4), {{500, 423}, {570, 423}}},
}};

void BM_SegmentsIntersect(benchmark::State& state)
{
    const Pair& p = Pairs[state.range(0)];
    state.SetLabel(p.Name);
    TSegment gate = p.Gate, axis = p.Axis;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gate);
        benchmark::DoNotOptimize(axis);
        benchmark::DoNotOptimize(SegmentsIntersect(gate, axis));
    }
}
BENCHMARK(BM_SegmentsIntersect)->DenseRange(0, int(Pairs.size()) - 1);

}

BENCHMARK_MAIN();
