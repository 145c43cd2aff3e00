/*
 * Walks to a document's question mark, presses to open it and presses again to close it. The
 * action and the finish test look the document up anew on each call and share one flag, set once
 * it is seen in SHOW.
 */
#include "chapter/document_play.h"

#include <memory>

#include "collectibles/documents.h"
#include "world/avatar/oMousePlayer.h"
#include "world/zones/markers.h"

namespace chapter {
namespace {

// A look long enough to read it, and a gap between presses the document hears.
constexpr long kPressEveryFrames = 20;

oClueDocument* Document(const std::string& cls) {
  rt::Instance* i = Autoplayer::find(cls);
  return i && i->is<oClueDocument>() ? static_cast<oClueDocument*>(i) : nullptr;
}

bool HandFree() {
  const oMousePlayer* h = rt::instance_first<oMousePlayer>();
  return h && !h->idle && h->state == "MOVE" && Autoplayer::holder().empty();
}

}  // namespace

Step ReadDocument(const std::string& name, const std::string& cls, long limit) {
  // Both lambdas copy this pointer, so the finish test reads the very flag the action sets.
  auto opened = std::make_shared<bool>(false);
  return {name,
          [opened, cls](Autoplayer&) {
            const oClueDocument* d = Document(cls);
            // IDLE also fits a document not yet opened, hence the flag.
            return *opened && d && d->state == "IDLE" && HandFree();
          },
          [opened, cls](Autoplayer& p) {
            oClueDocument* d = Document(cls);
            if (!d) return;
            if (d->state == "SHOW") {
              *opened = true;
              p.release_all();
              // A turn that falls while accept is false is skipped: missed at frame 40, the next
              // is frame 60.
              if (d->accept && p.frames() % kPressEveryFrames == 0) p.tap("z");
              return;
            }
            // Once it has been open, no further press may open it again.
            if (*opened || !HandFree()) return;
            // The question mark it lies at: the nearest one, as the document itself finds it.
            const oColQuestion* m = rt::instance_nearest<oColQuestion>(d->x, d->y);
            if (!m) return;
            if (m->meet) {
              p.release_all();
              if (p.frames() % kPressEveryFrames == 0) p.tap("z");
            } else {
              p.walk_to((m->bbox_left() + m->bbox_right()) / 2, (m->bbox_top() + m->bbox_bottom()) / 2, 2);
            }
          },
          limit, {cls}, {}};
}

}  // namespace chapter
