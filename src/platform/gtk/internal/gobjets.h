// Internal to the GTK window system: owning handles for GObjects, main loops, regions,
// top-level widgets and main-loop sources, so that nothing is released by
// hand and a window that goes takes its timers and idle work with it.
#pragma once

#include <gtk/gtk.h>

#include <memory>
#include <utility>

namespace tavlo::internal {

struct LibereObjetG {
  void operator()(gpointer p) const { g_object_unref(p); }
};
template <class T>
using ObjetG = std::unique_ptr<T, LibereObjetG>;

// Memory GLib hands over to be released with g_free.
struct LibereG {
  void operator()(gpointer p) const { g_free(p); }
};
template <class T>
using MemoireG = std::unique_ptr<T, LibereG>;

struct LiberePolice {
  void operator()(PangoFontDescription* p) const { pango_font_description_free(p); }
};
using PolicePtr = std::unique_ptr<PangoFontDescription, LiberePolice>;

struct LibereBoucle {
  void operator()(GMainLoop* b) const { g_main_loop_unref(b); }
};
using BouclePtr = std::unique_ptr<GMainLoop, LibereBoucle>;

struct LibereRegionCairo {
  void operator()(cairo_region_t* r) const { cairo_region_destroy(r); }
};
using RegionCairoPtr = std::unique_ptr<cairo_region_t, LibereRegionCairo>;

// A top-level window (GtkWindow or dialog): gtk_widget_destroy releases the
// reference GTK keeps for it, and its children with it.
struct DetruitWidget {
  void operator()(GtkWidget* w) const { gtk_widget_destroy(w); }
};
using WidgetPtr = std::unique_ptr<GtkWidget, DetruitWidget>;

// A main-loop source (timeout or idle) by its id; removed when the holder
// goes. A callback that ends its own source (returns G_SOURCE_REMOVE) calls
// oublie() first, so that the id is never removed twice.
class Source {
public:
  Source() = default;
  explicit Source(guint id) : id_(id) {}
  Source(Source&& s) noexcept : id_(std::exchange(s.id_, 0)) {}
  Source& operator=(Source&& s) noexcept {
    if (this != &s) {
      arrete();
      id_ = std::exchange(s.id_, 0);
    }
    return *this;
  }
  ~Source() { arrete(); }

  void arrete() {
    if (id_ != 0) g_source_remove(std::exchange(id_, 0));
  }
  void oublie() { id_ = 0; }
  explicit operator bool() const { return id_ != 0; }

private:
  guint id_ = 0;
};

}  // namespace tavlo::internal
