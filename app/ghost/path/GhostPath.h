// SPDX-License-Identifier: MIT
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Where the bug was at one moment of a race: the top left corners of its body and head, in pixels of the
// course's layout, at a race time in milliseconds since the clock started.
struct TGhostPlace {
    double TimeMs = 0;
    double BodyLeft = 0, BodyTop = 0, HeadLeft = 0, HeadTop = 0;
    bool operator==(const TGhostPlace&) const = default;
};

// The path of one lap, a place per pass: at most 100 a second and ten minutes long. Kept in fixed point,
// 1/16 px and 1/8 ms: a key place now and then, and between keys each place as its step from the one before
// (5 bytes a place, where a place as it is given takes 40).
class TGhostPath {
public:
    static constexpr double LeastGapMs = 10;          // between two places kept
    static constexpr double LongestMs = 600000;       // places beyond ten minutes are not kept
    static constexpr size_t MostPlaces = size_t(LongestMs / LeastGapMs) + 1;
    static constexpr double PixelParts = 16;          // a kept coordinate is a whole number of 1/16 px
    static constexpr double MsParts = 8;              // a kept time is a whole number of 1/8 ms

    void Clear();
    void Add(const TGhostPlace& Place);        // dropped within LeastGapMs of the last one kept or beyond LongestMs
    void AddLast(const TGhostPlace& Place);    // the finish: it takes the place of a last one kept too close to it
    bool Empty() const { return count == 0; }
    size_t Size() const { return count; }
    TGhostPlace Back() const { return Decoded(last); }    // not Empty()
    std::vector<TGhostPlace> Places() const;          // as kept, each coordinate to the nearest 1/16 px
    // Between the two places around TimeMs, in proportion; before the first the first, after the last the last.
    TGhostPlace At(double TimeMs) const;             // not Empty()
    // Every place moved as a layout at scale A moves the posts' design places: p becomes p + Round((A - 1) * p / 2).
    void Rescale(long double A);
    size_t KeptBytes() const;                         // what the places take in memory, without the spare room
private:
    struct TFixed { int32_t Time; std::array<int32_t, 4> At; };
    struct TKey { TFixed Place; uint32_t Index; };    // the steps of the places before it but the keys come first
    static constexpr size_t KeyEvery = 64;            // places from one key to the next at most: At walks no further
    static TFixed Fixed(const TGhostPlace& Place);
    static TGhostPlace Decoded(const TFixed& Place);
    void Append(const TFixed& Place);
    void DropLast();
    TFixed FixedAt(size_t Index) const;
    size_t FirstStep(size_t Key) const;               // the index in moves and gaps of the place after that key
    std::vector<TKey> keys;
    std::vector<std::array<int8_t, 4>> moves;        // 1/16 px from the place before
    std::vector<uint8_t> gaps;                       // 1/8 ms after the place before, beyond LeastGapMs
    size_t count = 0;
    TFixed last{};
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
