#pragma once
// A thread beside the main one for drawing that touches nothing but images
// of its own: it runs one job at a time, handed over by Start and waited
// for by Wait, so that two pictures can be drawn at once. A thread that has
// not begun the job by the time Wait is called (a sleeping core can take a
// millisecond to wake) leaves it to the caller, so waiting never costs more
// than drawing both in turn. The job runs with
// the floating-point settings of the thread that started it (the mapping's
// extended precision must round the same on both). Where the build has no
// threads (the page), where one cannot be started, or when asked to, Start
// runs the job at once on the calling thread: the pixels are the same.
#include <cfenv>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

class DrawingThread {
public:
    enum class Mode { Beside, InTurn };
    explicit DrawingThread(Mode mode = Mode::Beside);
    ~DrawingThread();
    DrawingThread(const DrawingThread&) = delete;
    DrawingThread& operator=(const DrawingThread&) = delete;

    // Waits for the job before (if any), then hands this one over; the
    // thread itself is started on the first job.
    void Start(std::function<void()> job);
    // Returns once the job started last has finished, running it here if
    // the thread has not begun it yet; what it threw is thrown here.
    void Wait();

    // True when jobs run beside the caller (false in turn, without threads,
    // or when no thread could be started).
    bool Beside() const { return mode_ == Mode::Beside; }
    // How many jobs the thread has run (the others ran on the caller).
    std::size_t RunBeside() const { return runBeside_; }

private:
    void Run();

    // The rounding and precision a job computes with.
    struct FloatingPoint {
        std::fenv_t env;
        unsigned short x87 = 0;  // the x87 control word, where there is one
        static FloatingPoint Here();
        void Apply() const;
    };

    Mode mode_;
    std::exception_ptr error_;
    std::size_t runBeside_ = 0;  // counted by the thread, read after Wait
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::function<void()> job_;  // handed over, not begun
    FloatingPoint fp_{};         // the starter's, for job_
    bool busy_ = false;          // begun by the thread, not finished
    bool quit_ = false;
    std::thread thread_;
#endif
};
