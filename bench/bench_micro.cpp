#include <array>
#include <cmath>
#include <benchmark/benchmark.h>
#include "RaceModel.h"
#include "UGeometry.h"

namespace {

struct Post { int Left, Top, Width, Height; };

// The ten posts of the stored layout, Shape1..Shape10, at the design size of the window.
constexpr std::array<Post, 10> Posts{{{465, 335, 20, 19}, {583, 335, 20, 19}, {761, 20, 19, 19}, {761, 135, 19, 20},
                                      {958, 335, 19, 19}, {1076, 335, 19, 19}, {790, 529, 20, 20}, {790, 645, 20, 20},
                                      {465, 414, 20, 19}, {583, 414, 20, 19}}};
constexpr int ClientWidth = 1468, ClientHeight = 784, CreditHeight = 23;
constexpr int BodyWidth = 56, HeadWidth = 28;     // Easy
constexpr long double HalfPi = ExtendedPi / 2;

TSegment Gate(int g)
{
    const Post& a = Posts[2 * g];
    const Post& b = Posts[2 * g + 1];
    return {{a.Left + a.Width, a.Top + a.Height / 2}, {b.Left, b.Top + b.Height / 2}};
}

// The bug between two passes, with the sliders the scripted race sets.
struct Bug {
    TBugState State = Home();
    long double Heading = HalfPi;
    long double Distance = 0;
    int Speed = 0, Angle = 0;
    bool Circling = false;

    static TBugState Home()
    {
        TBugState s;
        s.BodyX = 504 + BodyWidth / 2;
        s.BodyY = 346 + BodyWidth / 2;
        s.HeadX = 518 + HeadWidth / 2;
        s.HeadY = 329 + HeadWidth / 2;
        s.BugLength = 31;
        s.BodyRadius = BodyWidth / 2.0L;
        s.HeadRadius = HeadWidth / 2.0L;
        return s;
    }
};

std::array<TPost, 10> PostsOfCourse()
{
    std::array<TPost, 10> posts;
    for (std::size_t i = 0; i < Posts.size(); ++i)
        posts[i] = {{Posts[i].Left + Posts[i].Width / 2, Posts[i].Top + Posts[i].Height / 2}, Posts[i].Width};
    return posts;
}
const std::array<TPost, 10> CoursePosts = PostsOfCourse();

// One pass of the race loop without its controls: the game's own motion, direction, post and edge
// arithmetic. Returns true when the bug touched something and backed off.
bool PassArithmetic(Bug& b, long double dt)
{
    MoveBug(b.State, b.Heading, b.Speed, b.Angle, BodyWidth, dt);
    b.Distance = b.Distance + std::fabs(b.State.Step);
    benchmark::DoNotOptimize(DisplayDirection(b.Heading));
    const bool touched = TouchedPost(b.State, BodyWidth, HeadWidth, CoursePosts.data(), int(CoursePosts.size())) != 0;
    if (touched || !InsidePlayArea(b.State, 0, 0, ClientWidth, ClientHeight - CreditHeight)) {
        b.Speed = -2 * (b.Speed >= 0 ? 1 : -1);
        b.Angle = 0;
        UndoMove(b.State);
        return true;
    }
    return false;
}

// A race of about 40 s; the heading is never reduced, so longer runs would make the trigonometry dearer.
constexpr int PassesPerRace = 4096;

// The scripted race of bench_race: full speed up from home, then circling at 45 degrees.
void Steer(Bug& b)
{
    b.Circling = b.Circling || b.State.BodyY < 180;
    b.Speed = 100;
    b.Angle = b.Circling ? 45 : 0;
}

void BM_PassArithmetic(benchmark::State& state)
{
    Bug b;
    int pass = 0;
    for (auto _ : state) {
        if (++pass % PassesPerRace == 0)
            b = Bug{};
        Steer(b);
        benchmark::DoNotOptimize(PassArithmetic(b, 0.0101L));
    }
    benchmark::DoNotOptimize(b.Distance);
}
BENCHMARK(BM_PassArithmetic);

// The same pass and then its axis against the five gates, as the loop does when the bug is inside.
void BM_PassWithGates(benchmark::State& state)
{
    Bug b;
    std::array<TSegment, 5> gates;
    for (int g = 0; g < 5; ++g)
        gates[g] = Gate(g);
    int pass = 0;
    for (auto _ : state) {
        if (++pass % PassesPerRace == 0)
            b = Bug{};
        Steer(b);
        if (PassArithmetic(b, 0.0101L))
            continue;
        const TSegment axis = BugAxis(b.State);
        for (const TSegment& g : gates)
            benchmark::DoNotOptimize(SegmentsIntersect(g, axis));
    }
}
BENCHMARK(BM_PassWithGates);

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
