#pragma once
// What the benchmarks share: the generated note file made on demand, this thread's processor
// time, and the references every figure is set beside (reading a file whole, writing bytes).

#include <QString>
#include <functional>
#include <vector>

namespace kavrix::bench {

// Makes sure `path` holds the generated note file, writing it first when not; `program`
// names the benchmark in what it prints. False (said on stderr) when it could not be written.
bool ensureNoteFile(const QString& path, const char* program);

// Reads "[--file FILE] [--runs N]" into `path` and `runs` (left as given when absent); false,
// with the usage said on stderr for `program`, on anything else.
bool readFileAndRuns(int argc, char** argv, const char* program, QString& path, int& runs);

// This thread's processor time in milliseconds.
double threadCpuMs();

// Reads the whole file once through a 1 MB buffer, as `cat` does; a value of its bytes, so
// the read can not be left out.
quint64 readWhole(const QString& path);

// Writes `bytes` bytes into a new file `path` through large writes, synced when asked; false
// when the file could not be written.
bool writeBytes(const QString& path, qint64 bytes, bool sync);

// Wall-clock milliseconds of several runs.
struct Samples {
    std::vector<double> ms;
    double min() const;
    double median() const;
};

// The wall-clock milliseconds `f` takes.
double timeMs(const std::function<void()>& f);

// One line of figures: min and median of `s`, and the ratio of its median to the reference's,
// set against `goal` when one is given.
void row(const char* what, const Samples& s, const Samples* reference = nullptr, double goal = 0);

// A figure of /proc/self/status (such as "VmHWM:") in MB.
double statusMb(const char* field);
// Starts the peak resident memory afresh from the current figure.
void resetPeakMemory();

// The first `notes` notes of the note file `from` as a note file of their own at `to`.
bool cutNoteFile(const QString& from, const QString& to, int notes);

}  // namespace kavrix::bench
