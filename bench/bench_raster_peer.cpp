// Our software renderer against a software OpenGL ES 1.1 peer drawing the same scenes:
// textured full-screen grids at 240x320 with a depth test, and an alpha-blended overlay.
// The peer runs in a child process per driver (EGL surfaceless, an RGB565 framebuffer object
// with 16-bit depth, GL_FIXED arrays, nearest filtering, read back every frame); it is loaded
// with dlopen at run time and skipped when it is not installed. It draws on one thread; set
// LP_NUM_THREADS to compare with more.
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/RenderEnums.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <map>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int kWidth = 240;
constexpr int kHeight = 320;
// One in 16.16 fixed point, the format of the positions, texture coordinates and projection values
// here.
constexpr int32_t kOne = 65536;
// Projection shared by both renderers: x scale 0.3, y scale 0.4 (square pixels at 240x320).
constexpr int32_t kXScale = kOne * 3 / 10;
// The integer results are 19660 and 26214. Pixels are square because 0.3 / 240 equals 0.4 / 320.
constexpr int32_t kYScale = kOne * 4 / 10;
constexpr int32_t kNear = kOne;
// Both layers, at depths 10 and 5, lie between the near and far planes.
constexpr int32_t kFar = 100 * kOne;

// Indexed triangles with 16.16 positions and texture coordinates.
struct Mesh
{
    std::vector<int32_t> positions; // x, y, z
    std::vector<int32_t> texCoords; // u, v
    // Sixteen bits limit a grid to 65536 vertices, that is 255 cells a side; the largest scene,
    // with 64 cells, has 65 * 65 = 4225.
    std::vector<uint16_t> indices;
};

// cells x cells quads covering the view exactly at depth -z, the texture repeated `repeat`
// times across.
Mesh Grid(int cells, int32_t z, int repeat)
{
    Mesh m;
    // Half the size of the view at depth z, so the grid's edge meets the screen's edge. At z = 10
    // * kOne halfW is 19660 * 10 = 196600; the product before the division exceeds 32 bits, hence
    // the int64_t.
    const int64_t halfW = int64_t(kXScale) * z / kOne, halfH = int64_t(kYScale) * z / kOne;
    for (int j = 0; j <= cells; ++j)
    {
        for (int i = 0; i <= cells; ++i)
        {
            // Multiplying before dividing puts the last column at exactly +halfW, and quads that
            // share a corner share one vertex, so no gaps open between them. Row 0 is the top
            // edge.
            m.positions.push_back(int32_t(-halfW + 2 * halfW * i / cells));
            m.positions.push_back(int32_t(halfH - 2 * halfH * j / cells));
            // The eye looks along negative z.
            m.positions.push_back(-z);
            // With repeat 4 the coordinate runs from 0 to 4.0 across the grid, which relies on the
            // texture wrapping.
            m.texCoords.push_back(int32_t(int64_t(kOne) * repeat * i / cells));
            m.texCoords.push_back(int32_t(int64_t(kOne) * repeat * j / cells));
        }
    }
    for (int j = 0; j < cells; ++j)
    {
        for (int i = 0; i < cells; ++i)
        {
            // a and b are the upper corners, c and d the lower ones. With 8 cells a row has 9
            // vertices, so the quad at j = 1, i = 2 uses 11, 12, 20 and 21.
            const uint16_t a = uint16_t(j * (cells + 1) + i), b = uint16_t(a + 1);
            const uint16_t c = uint16_t(a + cells + 1), d = uint16_t(c + 1);
            for (uint16_t v : {a, c, b, b, c, d}) // counter-clockwise seen from the eye
            {
                m.indices.push_back(v);
            }
        }
    }
    return m;
}

std::vector<uint16_t> CheckerTexture565()
{
    std::vector<uint16_t> t(64 * 64);
    for (int y = 0; y < 64; ++y)
    {
        for (int x = 0; x < 64; ++x)
        {
            const bool dark = ((x >> 3) ^ (y >> 3)) & 1;
            // Red is x / 2 (0 to 31), green is y (0 to 63), and blue alternates between 4 and 28
            // in squares of 8 texels, so each field fits its RGB565 bits. Texel x = 10, y = 3 is
            // dark: red 5, green 3, blue 4.
            t[y * 64 + x] = uint16_t(((x >> 1) << 11) | ((y) << 5) | (dark ? 4 : 28));
        }
    }
    return t;
}

std::vector<uint16_t> OverlayTexture4444()
{
    std::vector<uint16_t> t(64 * 64);
    for (int y = 0; y < 64; ++y)
    {
        for (int x = 0; x < 64; ++x)
        {
            // Red is full, green and blue rise with y and x, and the low four bits are alpha.
            // Alpha grows along the diagonal from 0 at the first texel to 126 >> 3 = 15 at the
            // last, so the blend meets every level of opacity.
            t[y * 64 + x] = uint16_t(0xF000 | ((y >> 2) << 8) | ((x >> 2) << 4) | ((x + y) >> 3));
        }
    }
    return t;
}

// The name is also the key of the result table and part of the benchmark names, so it has to be
// unique.
struct Scene
{
    const char* name;
    int cells;    // base grid: 2 * cells^2 triangles
    bool overlay; // an alpha-blended full-screen layer over the grid
};

// The benchmarks keep pointers to these entries, which is valid because the array lives as long as
// the program. The number in a name is the triangle count: 2 * 32 * 32 = 2048.
constexpr Scene kScenes[] = {
    {"grid128", 8, false},
    {"grid2048", 32, false},
    {"grid8192", 64, false},
    {"overlay2048", 32, true},
};

// Frames are timed in windows of kWindow; the fastest window gives the frame rate that the
// ratios compare (both renderers alike), so that load from other processes on the machine
// does not decide the result.
constexpr int kWindow = 16;

struct WindowClock
{
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    int frames = 0;
    double best = 0; // frames per second of the fastest window

    // To be called once after each finished frame. Only full windows count: a remainder of fewer
    // than 16 frames is dropped, and a run shorter than one window leaves best at 0.
    void Frame()
    {
        if (++frames < kWindow)
        {
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(now - start).count();
        if (seconds > 0 && kWindow / seconds > best)
        {
            best = kWindow / seconds;
        }
        frames = 0;
        // The next window starts at the same reading that closed this one, so no time falls
        // between windows.
        start = now;
    }
};

// Best frames per second per scene and renderer, printed side by side at exit.
struct Results
{
    // The outer key is the scene name, the inner one "ours" or the driver name. A peer that could
    // not run has no entry.
    std::map<std::string, std::map<std::string, double>> fps;
    ~Results()
    {
        if (fps.empty())
        {
            return;
        }
        // The default set in RunPeer changes only the child's environment, so an unset variable
        // here means that the peer used one thread.
        const char* threads = std::getenv("LP_NUM_THREADS");
        std::printf("\nframes per second (fastest window of %d frames; peer threads: %s)\n",
                    kWindow, threads ? threads : "1");
        std::printf("%-12s %12s %12s %8s %12s %8s\n", "scene", "ours", "llvmpipe", "ratio",
                    "softpipe", "ratio");
        for (const Scene& s : kScenes)
        {
            // Indexing adds an empty row for a scene that did not run, and its own rate then
            // prints as 0.0.
            auto& row = fps[s.name];
            std::printf("%-12s %12.1f", s.name, row["ours"]);
            for (const char* peer : {"llvmpipe", "softpipe"})
            {
                // count comes first so that asking does not add an entry; the second test keeps
                // the ratio from dividing by zero.
                if (row.count(peer) && row[peer] > 0)
                {
                    std::printf(" %12.1f %7.2fx", row[peer], row["ours"] / row[peer]);
                }
                else
                {
                    std::printf(" %12s %8s", "skipped", "-");
                }
            }
            std::printf("\n");
        }
    }
};

// Built on the first call, which kRegistered makes during static initialisation; the destructor
// then prints the table when the program exits normally.
Results& TheResults()
{
    static Results results;
    return results;
}

// --- ours ---

class OurScene
{
public:
    // Sets the context up once; Frame relies on this state and changes only the blending, the
    // bound texture and the arrays. The overlay lies at depth 5, in front of the grid at 10, so it
    // passes the depth test.
    explicit OurScene(const Scene& s)
        : m_grid(Grid(s.cells, 10 * kOne, 4)), m_overlay(Grid(1, 5 * kOne, 1)),
          m_bOverlay(s.overlay)
    {
        CRenderContext& c = *m_ctx;
        // Width in the low 16 bits and height in the high ones: 240 + 320 * 65536 = 20971760.
        const uint32_t display = kWidth | (kHeight << 16);
        const int32_t attribs[] = {kEglDepthSize, 16, 0};
        int32_t config = 0, count = 0;
        c.Initialize(display, nullptr, nullptr);
        c.ChooseConfig(display, attribs, &config, 1, &count);
        // The surface is given the address of m_target, so the vector must not be resized
        // afterwards.
        c.CreateWindowSurface(display, config, m_target.data(), kWidth);
        c.Viewport(0, 0, kWidth, kHeight);
        c.SetProjection(kXScale, kYScale, kNear, kFar);
        c.MatrixMode(kGlModelView);
        c.LoadIdentity();
        c.Hint(0, kGlNicest);
        c.Enable(kGlTexture2D);
        c.Enable(kGlDepthTest);
        c.EnableClientState(kGlVertexArray);
        c.EnableClientState(kGlTexCoordArray);
        m_textures[0] = Upload(CheckerTexture565(), kGlUnsignedShort565);
        m_textures[1] = Upload(OverlayTexture4444(), kGlUnsignedShort4444);
    }

    void Frame()
    {
        CRenderContext& c = *m_ctx;
        c.Clear(kGlColorBufferBit | kGlDepthBufferBit);
        // The primitive records hold 4096 triangles: larger grids go in several flushes.
        const int32_t chunk = 3 * CRenderContext::kPrimitiveCapacity;
        // A chunk is 3 * 4096 = 12288 indices, a multiple of three, so no triangle is split. The
        // 8192-triangle grid has 24576 indices and takes two rounds; the other grids take one.
        for (size_t first = 0; first < m_grid.indices.size(); first += chunk)
        {
            const int32_t count = int32_t(std::min<size_t>(chunk, m_grid.indices.size() - first));
            Draw(m_grid, m_textures[0], first, count);
            // Flushing here empties the primitive records before the next chunk is queued.
            c.Finish();
        }
        if (m_bOverlay)
        {
            // The grid is already flushed at this point, so the overlay blends over its finished
            // pixels. Blending is switched off again because the next frame's grid must be drawn
            // opaque.
            c.Enable(kGlBlend);
            c.BlendFunc(kGlSrcAlpha, kGlOneMinusSrcAlpha);
            Draw(m_overlay, m_textures[1], 0, int32_t(m_overlay.indices.size()));
            c.Finish();
            c.Disable(kGlBlend);
        }
        // The swap counts as part of the frame, just as reading the pixels back does for the peer.
        c.SwapBuffers(0, 0);
        benchmark::DoNotOptimize(m_target.data());
    }

private:
    // The size is fixed at 64 x 64, so texels must hold 4096 values. Only the type differs between
    // the two textures; it tells how the 16 bits are divided.
    uint32_t Upload(const std::vector<uint16_t>& texels, uint32_t type)
    {
        uint32_t name = 0;
        m_ctx->GenTextures(1, &name);
        m_ctx->BindTexture(kGlTexture2D, name);
        m_ctx->TexImage2D(kGlTexture2D, 0, 0, 64, 64, 0, 0, type, texels.data());
        return name;
    }

    // The arrays are set for every draw, since the grid and the overlay each have their own. The
    // indices count from the start of the mesh, so a later chunk moves only the index pointer, by
    // first.
    void Draw(const Mesh& m, uint32_t texture, size_t first, int32_t count)
    {
        CRenderContext& c = *m_ctx;
        c.BindTexture(kGlTexture2D, texture);
        c.VertexPointer(3, 0, 0, m.positions.data());
        c.TexCoordPointer(2, 0, 0, m.texCoords.data());
        c.DrawElements(kGlTriangles, count, 0, m.indices.data() + first);
    }

    std::unique_ptr<CRenderContext> m_ctx = std::make_unique<CRenderContext>();
    std::vector<RGB565> m_target = std::vector<RGB565>(kWidth * kHeight);
    Mesh m_grid, m_overlay;
    bool m_bOverlay;
    uint32_t m_textures[2] = {};
};

void BM_Ours(benchmark::State& state, const Scene* scene)
{
    OurScene s(*scene);
    // One frame before the clock starts keeps first-use costs out of the windows.
    s.Frame();
    WindowClock clock;
    for (auto _ : state)
    {
        s.Frame();
        clock.Frame();
    }
    // The library may call this function several times with growing iteration counts; each call
    // overwrites the last, so the final and longest run is the one that stays.
    TheResults().fps[scene->name]["ours"] = clock.best;
    // kIsRate divides the count by the elapsed time, which gives the average rate; best_fps beside
    // it is the fastest window.
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["best_fps"] = clock.best;
}

// --- the peer, in a child process ---

// The few EGL and GL ES 1.1 names the peer needs.
using EGLDisplay = void*;
using EGLConfig = void*;
using EGLContext = void*;
using EGLint = int32_t;
// These values are fixed by the EGL and OpenGL ES interfaces. Having them here lets the benchmark
// build without those headers.
constexpr EGLint kEglNone = 0x3038;
constexpr EGLint kEglRenderableType = 0x3040;
constexpr EGLint kEglOpenGlEsBit = 0x0001;
constexpr EGLint kEglContextClientVersion = 0x3098;
constexpr uint32_t kEglOpenGlEsApi = 0x30A0;
constexpr uint32_t kEglPlatformSurfaceless = 0x31DD;

constexpr uint32_t kGlFixed = 0x140C;
constexpr uint32_t kGlUnsignedShort = 0x1403;
constexpr uint32_t kGlRgb = 0x1907;
constexpr uint32_t kGlRgba = 0x1908;
constexpr uint32_t kGlUnsignedByte = 0x1401;
constexpr uint32_t kGlTextureMinFilter = 0x2801;
constexpr uint32_t kGlTextureMagFilter = 0x2800;
constexpr uint32_t kGlTextureWrapS = 0x2802;
constexpr uint32_t kGlTextureWrapT = 0x2803;
constexpr int32_t kGlRepeat = 0x2901;
constexpr int32_t kGlNearest = 0x2600;
constexpr uint32_t kGlTextureEnv = 0x2300;
constexpr uint32_t kGlTextureEnvMode = 0x2200;
constexpr int32_t kGlReplace = 0x1E01;
constexpr uint32_t kGlRenderer = 0x1F01;
constexpr uint32_t kGlPerspectiveHint = 0x0C50;
constexpr uint32_t kGlFramebuffer = 0x8D40;
constexpr uint32_t kGlRenderbuffer = 0x8D41;
constexpr uint32_t kGlRgb565 = 0x8D62;
constexpr uint32_t kGlDepth16 = 0x81A5;
constexpr uint32_t kGlColorAttachment0 = 0x8CE0;
constexpr uint32_t kGlDepthAttachment = 0x8D00;
constexpr uint32_t kGlFramebufferComplete = 0x8CD5;
constexpr uint32_t kGlReadType = 0x8B9A;
constexpr uint32_t kGlReadFormat = 0x8B9B;

// The entry points that LoadPeer fills in. A member must bear the exact name of its function,
// because the macros there use it as the symbol to look up too. The compiler cannot check the
// signatures against the library, so they must match the real ones.
struct PeerApi
{
    void* (*eglGetProcAddress)(const char*);
    EGLDisplay (*eglGetPlatformDisplay)(uint32_t, void*, const intptr_t*);
    uint32_t (*eglInitialize)(EGLDisplay, EGLint*, EGLint*);
    uint32_t (*eglBindAPI)(uint32_t);
    uint32_t (*eglChooseConfig)(EGLDisplay, const EGLint*, EGLConfig*, EGLint, EGLint*);
    EGLContext (*eglCreateContext)(EGLDisplay, EGLConfig, EGLContext, const EGLint*);
    uint32_t (*eglMakeCurrent)(EGLDisplay, void*, void*, EGLContext);
    const char* (*glGetString)(uint32_t);
    void (*glGetIntegerv)(uint32_t, int32_t*);
    void (*glViewport)(int32_t, int32_t, int32_t, int32_t);
    void (*glMatrixMode)(uint32_t);
    void (*glLoadIdentity)();
    void (*glFrustumx)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
    void (*glEnable)(uint32_t);
    void (*glDisable)(uint32_t);
    void (*glHint)(uint32_t, uint32_t);
    void (*glBlendFunc)(uint32_t, uint32_t);
    void (*glClearColorx)(int32_t, int32_t, int32_t, int32_t);
    void (*glClear)(uint32_t);
    void (*glEnableClientState)(uint32_t);
    void (*glVertexPointer)(int32_t, uint32_t, int32_t, const void*);
    void (*glTexCoordPointer)(int32_t, uint32_t, int32_t, const void*);
    void (*glDrawElements)(uint32_t, int32_t, uint32_t, const void*);
    void (*glGenTextures)(int32_t, uint32_t*);
    void (*glBindTexture)(uint32_t, uint32_t);
    void (*glTexImage2D)(uint32_t, int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t, uint32_t,
                         const void*);
    void (*glTexParameterx)(uint32_t, uint32_t, int32_t);
    void (*glTexEnvx)(uint32_t, uint32_t, int32_t);
    void (*glReadPixels)(int32_t, int32_t, int32_t, int32_t, uint32_t, uint32_t, void*);
    void (*glGenFramebuffersOES)(int32_t, uint32_t*);
    void (*glBindFramebufferOES)(uint32_t, uint32_t);
    void (*glGenRenderbuffersOES)(int32_t, uint32_t*);
    void (*glBindRenderbufferOES)(uint32_t, uint32_t);
    void (*glRenderbufferStorageOES)(uint32_t, uint32_t, int32_t, int32_t);
    void (*glFramebufferRenderbufferOES)(uint32_t, uint32_t, uint32_t, uint32_t);
    uint32_t (*glCheckFramebufferStatusOES)(uint32_t);
};

// Looks in the library first and then asks getProc, since extension functions such as the OES
// framebuffer calls need not be exported symbols. If both fail, fn is null and the result is
// false.
template <typename Fn> bool Load(Fn& fn, void* lib, void* (*getProc)(const char*), const char* name)
{
    void* p = lib ? dlsym(lib, name) : nullptr;
    if (!p && getProc)
    {
        p = getProc(name);
    }
    fn = reinterpret_cast<Fn>(p);
    return p != nullptr;
}

bool LoadPeer(PeerApi& api)
{
    // The handles are never closed: the pointers in api point into these libraries and must stay
    // valid until the child exits.
    void* egl = dlopen("libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
    void* gles = dlopen("libGLESv1_CM.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!egl || !gles)
    {
        return false;
    }
    // Loaded first and without a fallback, because it is itself the fallback for the others.
    bool ok = Load(api.eglGetProcAddress, egl, nullptr, "eglGetProcAddress");
    auto gp = api.eglGetProcAddress;
// Load stands before && so that it runs even after an earlier failure; one missing function makes
// the final result false.
#define STK_EGL(name) ok = Load(api.name, egl, gp, #name) && ok
#define STK_GL(name) ok = Load(api.name, gles, gp, #name) && ok
    STK_EGL(eglGetPlatformDisplay);
    STK_EGL(eglInitialize);
    STK_EGL(eglBindAPI);
    STK_EGL(eglChooseConfig);
    STK_EGL(eglCreateContext);
    STK_EGL(eglMakeCurrent);
    STK_GL(glGetString);
    STK_GL(glGetIntegerv);
    STK_GL(glViewport);
    STK_GL(glMatrixMode);
    STK_GL(glLoadIdentity);
    STK_GL(glFrustumx);
    STK_GL(glEnable);
    STK_GL(glDisable);
    STK_GL(glHint);
    STK_GL(glBlendFunc);
    STK_GL(glClearColorx);
    STK_GL(glClear);
    STK_GL(glEnableClientState);
    STK_GL(glVertexPointer);
    STK_GL(glTexCoordPointer);
    STK_GL(glDrawElements);
    STK_GL(glGenTextures);
    STK_GL(glBindTexture);
    STK_GL(glTexImage2D);
    STK_GL(glTexParameterx);
    STK_GL(glTexEnvx);
    STK_GL(glReadPixels);
    STK_GL(glGenFramebuffersOES);
    STK_GL(glBindFramebufferOES);
    STK_GL(glGenRenderbuffersOES);
    STK_GL(glBindRenderbufferOES);
    STK_GL(glRenderbufferStorageOES);
    STK_GL(glFramebufferRenderbufferOES);
    STK_GL(glCheckFramebufferStatusOES);
#undef STK_EGL
#undef STK_GL
    return ok;
}

// Sets up the peer and draws frames for about half a second. Returns frames per second, or 0
// when the peer cannot be set up. Runs in the child process.
double RunPeer(const Scene& scene, const char* driver)
{
    // The environment has to be set before the libraries are loaded and initialised, because the
    // driver is chosen from it then. It is changed only in the child, so the next driver starts
    // from the original values.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("GALLIUM_DRIVER", driver, 1);
    // One thread unless LP_NUM_THREADS asks for more.
    setenv("LP_NUM_THREADS", "1", 0);
    // Reports the failed step and returns 0, the value that means "no peer" to the callers.
    auto fail = [driver](const char* step)
    {
        std::fprintf(stderr, "peer %s: %s failed\n", driver, step);
        return 0.0;
    };
    PeerApi gl{};
    if (!LoadPeer(gl))
    {
        return fail("loading libEGL / libGLESv1_CM");
    }
    EGLDisplay dpy = gl.eglGetPlatformDisplay(kEglPlatformSurfaceless, nullptr, nullptr);
    EGLint major = 0, minor = 0;
    if (!dpy || !gl.eglInitialize(dpy, &major, &minor) || !gl.eglBindAPI(kEglOpenGlEsApi))
    {
        return fail("surfaceless EGL display");
    }
    const EGLint configAttribs[] = {kEglRenderableType, kEglOpenGlEsBit, kEglNone};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!gl.eglChooseConfig(dpy, configAttribs, &config, 1, &count) || count < 1)
    {
        config = nullptr; // no config: we draw into a framebuffer object only
    }
    const EGLint contextAttribs[] = {kEglContextClientVersion, 1, kEglNone};
    EGLContext ctx = gl.eglCreateContext(dpy, config, nullptr, contextAttribs);
    // No surface is bound for drawing or reading; all output goes to the framebuffer object made
    // below.
    if (!ctx || !gl.eglMakeCurrent(dpy, nullptr, nullptr, ctx))
    {
        return fail("GL ES 1.1 context");
    }
    const char* renderer = gl.glGetString(kGlRenderer);
    // Mesa may come up with another driver than the one asked for. Without this test its speed
    // would be entered under the wrong name.
    if (!renderer || !std::string(renderer).starts_with(driver))
    {
        std::fprintf(stderr, "peer %s: got renderer \"%s\"\n", driver, renderer ? renderer : "");
        return fail("driver selection");
    }

    // rb[0] holds the colour and rb[1] the depth, the same formats as on our side.
    uint32_t fbo = 0, rb[2] = {};
    gl.glGenFramebuffersOES(1, &fbo);
    gl.glBindFramebufferOES(kGlFramebuffer, fbo);
    gl.glGenRenderbuffersOES(2, rb);
    gl.glBindRenderbufferOES(kGlRenderbuffer, rb[0]);
    gl.glRenderbufferStorageOES(kGlRenderbuffer, kGlRgb565, kWidth, kHeight);
    gl.glFramebufferRenderbufferOES(kGlFramebuffer, kGlColorAttachment0, kGlRenderbuffer, rb[0]);
    gl.glBindRenderbufferOES(kGlRenderbuffer, rb[1]);
    gl.glRenderbufferStorageOES(kGlRenderbuffer, kGlDepth16, kWidth, kHeight);
    gl.glFramebufferRenderbufferOES(kGlFramebuffer, kGlDepthAttachment, kGlRenderbuffer, rb[1]);
    if (gl.glCheckFramebufferStatusOES(kGlFramebuffer) != kGlFramebufferComplete)
    {
        return fail("RGB565 framebuffer object");
    }
    // RGBA bytes are the pair that glReadPixels must accept, so they are the default. The driver
    // is then asked for its preferred pair, which needs the framebuffer bound, and RGB565 is read
    // only if both format and type match.
    int32_t readFormat = kGlRgba, readType = kGlUnsignedByte;
    gl.glGetIntegerv(kGlReadFormat, &readFormat);
    gl.glGetIntegerv(kGlReadType, &readType);
    const bool read565 = readFormat == int32_t(kGlRgb) && readType == int32_t(kGlUnsignedShort565);

    gl.glViewport(0, 0, kWidth, kHeight);
    gl.glMatrixMode(kGlProjection);
    gl.glLoadIdentity();
    // The bounds apply at the near plane, which is at 1.0, so x reaches 0.3 and y 0.4 per unit of
    // depth. That is the projection given to our renderer, and the same grids fill both views.
    gl.glFrustumx(-kXScale, kXScale, -kYScale, kYScale, kNear, kFar);
    gl.glMatrixMode(kGlModelView);
    gl.glLoadIdentity();
    gl.glHint(kGlPerspectiveHint, kGlNicest);
    gl.glEnable(kGlTexture2D);
    gl.glEnable(kGlDepthTest);
    gl.glEnableClientState(kGlVertexArray);
    gl.glEnableClientState(kGlTexCoordArray);
    gl.glClearColorx(0, 0, 0, 0);
    auto upload = [&](const std::vector<uint16_t>& texels, uint32_t format, uint32_t type)
    {
        uint32_t name = 0;
        gl.glGenTextures(1, &name);
        gl.glBindTexture(kGlTexture2D, name);
        gl.glTexImage2D(kGlTexture2D, 0, int32_t(format), 64, 64, 0, format, type, texels.data());
        // Only level 0 is uploaded, while the default minifying filter expects mipmaps; without
        // this setting the texture would be incomplete and not applied.
        gl.glTexParameterx(kGlTexture2D, kGlTextureMinFilter, kGlNearest);
        gl.glTexParameterx(kGlTexture2D, kGlTextureMagFilter, kGlNearest);
        gl.glTexParameterx(kGlTexture2D, kGlTextureWrapS, kGlRepeat);
        gl.glTexParameterx(kGlTexture2D, kGlTextureWrapT, kGlRepeat);
        // Replace takes the texel colour as it is, with no vertex colour mixed in.
        gl.glTexEnvx(kGlTextureEnv, kGlTextureEnvMode, kGlReplace);
        return name;
    };
    const uint32_t checker = upload(CheckerTexture565(), kGlRgb, kGlUnsignedShort565);
    const uint32_t overlayTex = upload(OverlayTexture4444(), kGlRgba, kGlUnsignedShort4444);
    const Mesh grid = Grid(scene.cells, 10 * kOne, 4), overlay = Grid(1, 5 * kOne, 1);
    // Four bytes a pixel hold the larger of the two read formats; an RGB565 read fills half of it.
    std::vector<uint32_t> pixels(kWidth * kHeight);

    // The arrays are read from client memory at every draw, as on our side, but a grid of any size
    // goes in one call.
    auto draw = [&](const Mesh& m, uint32_t texture)
    {
        gl.glBindTexture(kGlTexture2D, texture);
        gl.glVertexPointer(3, kGlFixed, 0, m.positions.data());
        gl.glTexCoordPointer(2, kGlFixed, 0, m.texCoords.data());
        gl.glDrawElements(kGlTriangles, int32_t(m.indices.size()), kGlUnsignedShort,
                          m.indices.data());
    };
    auto frame = [&]()
    {
        gl.glClear(kGlColorBufferBit | kGlDepthBufferBit);
        draw(grid, checker);
        if (scene.overlay)
        {
            gl.glEnable(kGlBlend);
            gl.glBlendFunc(kGlSrcAlpha, kGlOneMinusSrcAlpha);
            draw(overlay, overlayTex);
            gl.glDisable(kGlBlend);
        }
        // Reading back forces the driver to finish the frame; otherwise the loop could time only
        // the queuing of commands.
        gl.glReadPixels(0, 0, kWidth, kHeight, read565 ? kGlRgb : kGlRgba,
                        read565 ? kGlUnsignedShort565 : kGlUnsignedByte, pixels.data());
    };
    // Ten frames outside the clock let the driver do its first-use work, such as preparing its
    // shading code.
    for (int i = 0; i < 10; ++i)
    {
        frame();
    }
    const auto start = std::chrono::steady_clock::now();
    WindowClock clock;
    int frames = 0;
    // Runs until both half a second and 64 frames have passed, so even a slow driver completes
    // four windows.
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(500) ||
           frames < 4 * kWindow)
    {
        frame();
        clock.Frame();
        ++frames;
    }
    return clock.best;
}

// Runs the peer in a child process so that each driver is loaded fresh and its threads never
// enter the benchmark process.
double PeerFps(const Scene& scene, const char* driver)
{
    int fds[2];
    if (pipe(fds) != 0)
    {
        return 0;
    }
    const pid_t pid = fork();
    if (pid == 0)
    {
        close(fds[0]);
        const double fps = RunPeer(scene, driver);
        // Eight bytes fit into a pipe in one piece, so the parent gets the whole number or
        // nothing.
        const ssize_t written = write(fds[1], &fps, sizeof fps);
        // _exit skips the destructors of static objects; a normal exit would print the result
        // table from the child as well.
        _exit(written == ssize_t(sizeof fps) ? 0 : 1);
    }
    // The parent must drop its copy of the write end before reading. Otherwise a child that died
    // without writing would leave read waiting for ever instead of reporting the end of the data.
    close(fds[1]);
    double fps = 0;
    // A failed fork, or a child that ended early and gave a short read, counts as no peer.
    if (pid < 0 || read(fds[0], &fps, sizeof fps) != ssize_t(sizeof fps))
    {
        fps = 0;
    }
    close(fds[0]);
    if (pid > 0)
    {
        // Collects the ended child so that no zombie process remains; after a failed fork there is
        // none to wait for.
        waitpid(pid, nullptr, 0);
    }
    return fps;
}

void BM_Peer(benchmark::State& state, const Scene* scene, const char* driver)
{
    double fps = 0;
    for (auto _ : state)
    {
        fps = PeerFps(*scene, driver);
        // The time reported is that of one frame, not of the whole child run: 200 frames per
        // second gives 0.005 s.
        state.SetIterationTime(fps > 0 ? 1.0 / fps : 0);
    }
    // Returning before the result is stored leaves the driver without an entry, and the table
    // shows it as skipped.
    if (fps <= 0)
    {
        state.SkipWithError("peer not available (Mesa EGL / GL ES 1.1 software driver)");
        return;
    }
    TheResults().fps[scene->name][driver] = fps;
    // This needs BM_Ours of the same scene to have run before; if it was filtered out, ours and
    // the ratio are 0. A ratio above 1 means that our renderer is faster.
    const double ours = TheResults().fps[scene->name]["ours"];
    state.counters["best_fps"] = fps;
    state.counters["ours_best_fps"] = ours;
    state.counters["ratio"] = ours / fps;
}

// The initialiser runs before main, so the benchmarks are registered by the time the library looks
// for them. The value itself carries nothing.
const bool kRegistered = []
{
    // Creates the table now rather than in the middle of a measurement.
    TheResults();
    for (const Scene& s : kScenes)
    {
        // Our renderer is registered ahead of the peers of each scene, because BM_Peer reads its
        // result for the ratio.
        benchmark::RegisterBenchmark((std::string("BM_Ours/") + s.name).c_str(), BM_Ours, &s)
            ->Unit(benchmark::kMicrosecond);
        for (const char* driver : {"llvmpipe", "softpipe"})
        {
            // Names take the form BM_Peer/llvmpipe/grid128. One iteration is enough, as each
            // starts a child that times many frames itself, and manual time makes the library use
            // the value that BM_Peer sets.
            benchmark::RegisterBenchmark((std::string("BM_Peer/") + driver + "/" + s.name).c_str(),
                                         BM_Peer, &s, driver)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();
} // namespace
