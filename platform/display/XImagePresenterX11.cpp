/*
 * Keeps a copy of the window's pixels in memory and sends the changed parts to the X server. Open
 * checks that the window's visual can be written and gathers the X handles. Present builds the
 * image and its WindowPicture when the window's size changes, lets the WindowPicture write into
 * pixels_, and puts the rectangles it reports. The image points into pixels_, so the two have to
 * be replaced together.
 */
#include "platform/display/XImagePresenter.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <bit>

// Xlib's handles, kept out of the header.
struct XImagePresenter::X {
  Display* display = nullptr;
  Window window = 0;
  Visual* visual = nullptr;
  GC gc = nullptr;
  // Borrows pixels_; freed without them.
  XImage* image = nullptr;
};

namespace {

// XDestroyImage would also free the pixel data, which the vector owns, so the pointer is cleared
// first. Setting the handle to null makes a second call harmless.
void FreeImage(XImage*& image) {
  if (image == nullptr) return;
  image->data = nullptr;
  XDestroyImage(image);
  image = nullptr;
}

// The bits per pixel the server stores a depth in, 0 when it has none for it.
int BitsPerPixel(Display* display, int depth) {
  int count = 0;
  XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
  int bits = 0;
  for (int i = 0; i < count; ++i) {
    if (formats[i].depth == depth) bits = formats[i].bits_per_pixel;
  }
  if (formats != nullptr) XFree(formats);
  return bits;
}

}  // namespace

std::unique_ptr<XImagePresenter> XImagePresenter::Open(SDL_Window* window, std::string& why) {
  SDL_SysWMinfo info;
  // SDL reads the version from the structure to know its layout, so it has to be filled in before
  // the call.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    why = "not an X window";
    return nullptr;
  }
  auto x = std::make_unique<X>();
  x->display = info.info.x11.display;
  x->window = info.info.x11.window;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(x->display, x->window, &attributes) == 0) {
    why = "the X window has no attributes";
    return nullptr;
  }
  x->visual = attributes.visual;
  const int bits = BitsPerPixel(x->display, attributes.depth);
  const PixelLayout layout{bits / 8, static_cast<std::uint32_t>(x->visual->red_mask),
                           static_cast<std::uint32_t>(x->visual->green_mask),
                           static_cast<std::uint32_t>(x->visual->blue_mask), 0};
  if (bits % 8 != 0 || !PictureScaler::Supports(layout)) {
    why = "no X image of depth " + std::to_string(attributes.depth) + " at " + std::to_string(bits) + " bits";
    return nullptr;
  }
  // Created after the last refusal, so the early returns have no X resource to release; from here
  // the presenter's destructor frees it.
  x->gc = XCreateGC(x->display, x->window, 0, nullptr);
  return std::unique_ptr<XImagePresenter>(new XImagePresenter(window, std::move(x), layout, attributes.depth));
}

XImagePresenter::XImagePresenter(SDL_Window* window, std::unique_ptr<X> x, const PixelLayout& layout, int depth)
    : window_(window), x_(std::move(x)), layout_(layout), depth_(depth) {}

// The display and the window belong to SDL and are left open.
XImagePresenter::~XImagePresenter() {
  FreeImage(x_->image);
  XFreeGC(x_->display, x_->gc);
}

void XImagePresenter::Present(SDL_Surface* picture, const PictureDamage& damage) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  // A window without area returns before redraw_ is cleared, so a pending redraw waits for the
  // next frame that can be drawn.
  if (w <= 0 || h <= 0) return;
  if (!shown_ || shown_->Width() != w || shown_->Height() != h) {
    // The old image goes first because assign may move the memory it points into.
    FreeImage(x_->image);
    const auto pitch = static_cast<std::size_t>(w) * static_cast<std::size_t>(layout_.bytesPerPixel);
    pixels_.assign(pitch * static_cast<std::size_t>(h), 0);
    x_->image = XCreateImage(x_->display, x_->visual, static_cast<unsigned>(depth_), ZPixmap, 0,
                             reinterpret_cast<char*>(pixels_.data()), static_cast<unsigned>(w),
                             static_cast<unsigned>(h), 32, static_cast<int>(pitch));
    if (x_->image == nullptr) return;
    // The scaler writes the pixels in this machine's order; Xlib turns them round for a server
    // that wants the other.
    x_->image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    // A new WindowPicture starts out needing a whole draw, so the first Update fills the fresh
    // buffer whatever the damage says.
    shown_ = std::make_unique<WindowPicture>(layout_, w, h);
  }
  if (redraw_) shown_->Invalidate();
  redraw_ = false;
  SurfaceLock lock(picture);
  // Update runs once, before the first Put, so the rectangles are sent from finished pixels.
  for (const PixelRect& r :
       shown_->Update(static_cast<const std::uint16_t*>(picture->pixels), static_cast<std::size_t>(picture->pitch),
                      pixels_.data(), static_cast<std::size_t>(x_->image->bytes_per_line), damage)) {
    Put(r);
  }
  // Xlib queues requests on the client side; without the flush a frame could sit there until a
  // later call sends it.
  XFlush(x_->display);
}

// Sends the kept pixels again without needing the picture; before the first image exists there is
// nothing to send.
void XImagePresenter::ShowAgain() {
  if (x_->image == nullptr) return;
  Put({0, 0, x_->image->width, x_->image->height});
  XFlush(x_->display);
}

// The image has the window's size, so source and destination positions are the same.
void XImagePresenter::Put(const PixelRect& r) const {
  XPutImage(x_->display, x_->window, x_->gc, x_->image, r.x, r.y, r.x, r.y, static_cast<unsigned>(r.w),
            static_cast<unsigned>(r.h));
}

// Asks SDL for the size instead of using shown_, which is null until a frame has been presented.
std::string XImagePresenter::Describe() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const PixelRect shown = FitPicture(w, h);
  return "software, an X image of the window's " + std::to_string(w) + "x" + std::to_string(h) + " pixels at depth " +
         std::to_string(depth_) + ", picture " + std::to_string(shown.w) + "x" + std::to_string(shown.h);
}
