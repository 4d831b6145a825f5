#include "app/chain/drawing_thread.h"

#include <cfenv>
#include <system_error>
#include <utility>

// On x86 the x87 control word holds the precision of long double
// arithmetic; a new thread need not start with its creator's (on Windows a
// thread starts with the system's default, 53 bits), so it is carried over
// explicitly beside the environment fegetenv gives.
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define ICHIJI_X87 1
#endif

DrawingThread::FloatingPoint DrawingThread::FloatingPoint::Here() {
    FloatingPoint f;
    std::fegetenv(&f.env);
#ifdef ICHIJI_X87
    __asm__ volatile("fnstcw %0" : "=m"(f.x87));
#endif
    return f;
}

void DrawingThread::FloatingPoint::Apply() const {
    std::fesetenv(&env);
#ifdef ICHIJI_X87
    __asm__ volatile("fldcw %0" : : "m"(x87));
#endif
}

#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)

DrawingThread::DrawingThread(Mode mode) : mode_(mode) {}

DrawingThread::~DrawingThread() {
    if (!thread_.joinable()) return;
    try {
        Wait();
    } catch (...) {
        // Nobody is left to be told.
    }
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void DrawingThread::Start(std::function<void()> job) {
    Wait();
    if (mode_ == Mode::Beside && !thread_.joinable()) {
        try {
            thread_ = std::thread([this] { Run(); });
        } catch (const std::system_error&) {
            mode_ = Mode::InTurn;  // no thread to be had: draw in turn from now on
        }
    }
    if (mode_ == Mode::InTurn) {
        job();
        return;
    }
    {
        std::lock_guard lock(mutex_);
        fp_ = FloatingPoint::Here();
        job_ = std::move(job);
    }
    wake_.notify_one();
}

void DrawingThread::Wait() {
    if (thread_.joinable()) {
        std::unique_lock lock(mutex_);
        if (job_) {
            // Not begun: drawn here, in turn.
            std::function<void()> job = std::move(job_);
            job_ = nullptr;
            lock.unlock();
            job();
            return;
        }
        done_.wait(lock, [this] { return !busy_; });
    }
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

void DrawingThread::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return job_ || quit_; });
        if (quit_) return;
        std::function<void()> job = std::move(job_);
        job_ = nullptr;
        busy_ = true;
        const FloatingPoint fp = fp_;
        lock.unlock();
        std::exception_ptr error;
        try {
            fp.Apply();
            job();
        } catch (...) {
            error = std::current_exception();
        }
        job = nullptr;
        lock.lock();
        error_ = error;
        ++runBeside_;
        busy_ = false;
        done_.notify_all();
    }
}

#else

// Built without threads: every job in turn.
DrawingThread::DrawingThread(Mode) : mode_(Mode::InTurn) {}
DrawingThread::~DrawingThread() = default;
void DrawingThread::Start(std::function<void()> job) { job(); }
void DrawingThread::Wait() {}

#endif
