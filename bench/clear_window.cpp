// The reference peer of bench/measure_window.sh: a window of the game's size that does
// nothing but clear itself and swap, 60 times a second, paced as the game paces its
// frames (sleeping in the event queue until the next frame's slot). What it costs on a
// driver is the floor under any program that shows a frame every 60th of a second there.
//
//   clear_window   (runs until its window is closed or it is killed)
#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 852;

// Handles what came; false once the window was closed.
bool pump(int waitMilliseconds) {
    SDL_Event event;
    if (waitMilliseconds > 0 && SDL_WaitEventTimeout(&event, waitMilliseconds) && event.type == SDL_QUIT) return false;
    while (SDL_PollEvent(&event))
        if (event.type == SDL_QUIT) return false;
    return true;
}

void run(SDL_Window* window) {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 interval = frequency / 60;
    Uint64 deadline = SDL_GetPerformanceCounter();
    for (bool open = true; open;) {
        glClearColor(0.3f, 0.1f, 0.25f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        deadline += interval;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now >= deadline) deadline = now;
        const auto waitMs = static_cast<int>((deadline - now) * 1000 / frequency);
        open = pump(waitMs);
    }
}

}  // namespace

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        SDL_Log("clear_window: SDL: %s", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("clear_window", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth,
                                          kHeight, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        SDL_Log("clear_window: no GL window: %s", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_GL_SetSwapInterval(0);
    run(window);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
