#pragma once
// Threads of the game's own whose work calls into the platform: what SDL keeps for each thread
// (the text of its last error) is given back when the work ends, which SDL does by itself only for
// the threads it starts.

#include <functional>
#include <thread>

// Starts `work` on a new thread; the thread is joined when the returned one goes.
std::jthread StartWorkerThread(std::function<void()> work);
