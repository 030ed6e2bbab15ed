#pragma once

#include <string>

// The energy clock's arithmetic: one point every INTERVAL seconds of wall-clock time while
// the player holds fewer than the cap, at most MAX_CATCH_UP points for one absence. Pure:
// the map applies the result to the player data and its countdown.
class EnergyRecovery {
public:
    static constexpr int INTERVAL = 300;
    static constexpr int MAX_CATCH_UP = 30;

    struct CatchUp {
        int points;     // to add now
        int timeStart;  // the clock's new start: now less the part of an interval already run
        int countdown;  // seconds the countdown starts from (INTERVAL - 1 for a fresh interval)
    };

    // What is due at `now` for a clock started at `timeStart`. A clock set back behind the
    // start gives nothing and a fresh interval; an absence longer than MAX_CATCH_UP
    // intervals keeps only the part of the last interval. A start of 0 or less means the
    // clock has never run (a new player): it starts now, with nothing due.
    static CatchUp catchUp(int now, int timeStart);
    // The countdown as the map shows it, "mm:ss".
    static std::string countdownText(int seconds);
};
