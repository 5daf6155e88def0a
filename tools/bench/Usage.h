// What this process has used so far. Times are in milliseconds.
#pragma once

namespace bench {

struct Times {
    double thread = 0;   // CPU time of the calling thread
    double process = 0;  // CPU time of all threads, the software rasteriser's among them
    double wall = 0;

    static Times now();
    Times operator-(const Times& other) const {
        return {thread - other.thread, process - other.process, wall - other.wall};
    }
    Times& operator+=(const Times& other) {
        return *this = {thread + other.thread, process + other.process, wall + other.wall};
    }
};

Times timed(const auto& work) {
    const Times start = Times::now();
    work();
    return Times::now() - start;
}

double residentMegabytes();
double peakResidentMegabytes();
// What is allocated and not yet freed.
double heapMegabytes();

}  // namespace bench
