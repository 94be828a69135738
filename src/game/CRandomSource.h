#pragma once

// The small random-number source behind the place sounds: the C library's 15-bit
// generator, seeded from the multimedia clock and reseeded after every 500 draws.
class CRandomSource {
public:
    // Milliseconds of the system clock; tests replace it to see the reseeding.
    typedef unsigned long (*ClockFunction)();

    explicit CRandomSource(ClockFunction clock = 0);
    virtual ~CRandomSource();

    // The process-wide source, created on first use.
    static CRandomSource* Instance();

    // A pseudo-random integer from low to high inclusive.
    int Random(int low, int high);

    int draws;

private:
    void Seed();

    ClockFunction clock;
};
