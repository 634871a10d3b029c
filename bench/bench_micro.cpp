#include <array>
#include <cmath>
#include <benchmark/benchmark.h>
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

int Trunc(long double x) { return int(std::truncl(x)); }

TSegment Gate(int g)
{
    const Post& a = Posts[2 * g];
    const Post& b = Posts[2 * g + 1];
    return {{a.Left + a.Width, a.Top + a.Height / 2}, {b.Left, b.Top + b.Height / 2}};
}

// The bug between two passes, in client pixels and radians.
struct Bug {
    long double BodyX = 504 + BodyWidth / 2, BodyY = 346 + BodyWidth / 2;
    long double HeadX = 518 + HeadWidth / 2, HeadY = 329 + HeadWidth / 2;
    long double Heading = HalfPi;
    long double Distance = 0;
    int Speed = 0, Angle = 0;
    bool Circling = false;
};

const long double BugLength = 31;

// One pass of the race loop without its controls: motion, post contacts and the play-area edge, in the
// order and precision of TForm1::RunRace. Returns true when the bug touched something and backed off.
bool PassArithmetic(Bug& b, long double dt, long double& c, long double& s)
{
    const long double Step = b.Speed * dt;
    b.Distance = b.Distance + std::fabs(Step);
    b.Heading = b.Heading - std::sin(DegreesToRadians(b.Angle)) * Step / BodyWidth;
    long double D = RadiansToDegrees(b.Heading);
    while (D > 180)
        D = D - 360;
    while (D <= -180)
        D = D + 360;
    benchmark::DoNotOptimize(D);
    c = std::cos(b.Heading);
    s = std::sin(b.Heading);
    const long double StepX = Step * c, StepY = Step * s;
    b.BodyX = b.BodyX + StepX;
    b.BodyY = b.BodyY - StepY;
    b.HeadX = b.BodyX + BugLength * c;
    b.HeadY = b.BodyY - BugLength * s;
    bool touched = false;
    for (const Post& p : Posts) {
        const int cx = p.Left + p.Width / 2, cy = p.Top + p.Height / 2;
        const bool body = std::sqrt((b.BodyX - cx) * (b.BodyX - cx) + (b.BodyY - cy) * (b.BodyY - cy))
                          < (BodyWidth + p.Width) / 2;
        const bool head = !body
            && std::sqrt((b.HeadX - cx) * (b.HeadX - cx) + (b.HeadY - cy) * (b.HeadY - cy)) < (HeadWidth + p.Width) / 2;
        if (body || head) {
            touched = true;
            break;
        }
    }
    const long double BodyRadius = BodyWidth / 2.0L, HeadRadius = HeadWidth / 2.0L;
    const int usableBottom = ClientHeight - CreditHeight;
    const bool inside = b.BodyX + BodyRadius < ClientWidth && b.HeadX + HeadRadius < ClientWidth
        && b.BodyY + BodyRadius < usableBottom && b.HeadY + HeadRadius < usableBottom && 0 < b.BodyX - BodyRadius
        && 0 < b.HeadX - HeadRadius && 0 < b.BodyY - BodyRadius && 0 < b.HeadY - HeadRadius;
    if (touched || !inside) {
        b.Speed = -2 * (b.Speed >= 0 ? 1 : -1);
        b.Angle = 0;
        b.BodyX = b.BodyX - StepX;
        b.BodyY = b.BodyY + StepY;
        return true;
    }
    return false;
}

// A race of about 40 s; the heading is never reduced, so longer runs would make the trigonometry dearer.
constexpr int PassesPerRace = 4096;

// The scripted race of bench_race: full speed up from home, then circling at 45 degrees.
void Steer(Bug& b)
{
    b.Circling = b.Circling || b.BodyY < 180;
    b.Speed = 100;
    b.Angle = b.Circling ? 45 : 0;
}

void BM_PassArithmetic(benchmark::State& state)
{
    Bug b;
    long double c = 0, s = 0;
    int pass = 0;
    for (auto _ : state) {
        if (++pass % PassesPerRace == 0)
            b = Bug{};
        Steer(b);
        benchmark::DoNotOptimize(PassArithmetic(b, 0.0101L, c, s));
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
    long double c = 0, s = 0;
    const long double BodyRadius = BodyWidth / 2.0L, HeadRadius = HeadWidth / 2.0L;
    int pass = 0;
    for (auto _ : state) {
        if (++pass % PassesPerRace == 0)
            b = Bug{};
        Steer(b);
        if (PassArithmetic(b, 0.0101L, c, s))
            continue;
        const TSegment axis{{Trunc(b.BodyX - BodyRadius * c), Trunc(b.BodyY + BodyRadius * s)},
                            {Trunc(b.HeadX + HeadRadius * c), Trunc(b.HeadY - HeadRadius * s)}};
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
