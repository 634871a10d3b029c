#pragma once
#include <cstddef>
#include <vector>

// Where the bug was at one moment of a race: the top left corners of its body and head, in pixels of the
// course's layout, at a race time in milliseconds since the clock started.
struct TGhostPlace {
    double TimeMs = 0;
    double BodyLeft = 0, BodyTop = 0, HeadLeft = 0, HeadTop = 0;
    bool operator==(const TGhostPlace&) const = default;
};

// The path of one lap, a place per pass: at most 100 a second and ten minutes long.
class TGhostPath {
public:
    static constexpr double LeastGapMs = 10;          // between two places kept
    static constexpr double LongestMs = 600000;       // places beyond ten minutes are not kept
    static constexpr size_t MostPlaces = size_t(LongestMs / LeastGapMs) + 1;

    void Clear() { places.clear(); }
    void Add(const TGhostPlace& Place);        // dropped within LeastGapMs of the last one kept or beyond LongestMs
    void AddLast(const TGhostPlace& Place);    // the finish: it takes the place of a last one kept too close to it
    bool Empty() const { return places.empty(); }
    const std::vector<TGhostPlace>& Places() const { return places; }
    // Between the two places around TimeMs, in proportion; before the first the first, after the last the last.
    TGhostPlace At(double TimeMs) const;             // not Empty()
    // Every place moved as a layout at scale A moves the posts' design places: p becomes p + Round((A - 1) * p / 2).
    void Rescale(long double A);
private:
    std::vector<TGhostPlace> places;
};

// A resize's move of one coordinate, and the coordinate a moved one came from.
double ScaledPlace(double P, long double A);
double UnscaledPlace(double P, long double A);

// The scale of the window's present layout against the design's, which every layout starts from: from the
// design's places to the window's and back. Paths are kept in the design's pixels.
class TCourseScale {
public:
    void Set(long double A) { a = A; }
    long double Factor() const { return a; }
    TGhostPlace ToWindow(TGhostPlace Place) const;
    TGhostPlace ToDesign(TGhostPlace Place) const;
    bool Identity() const { return a == 1; }
private:
    long double a = 1;
};
