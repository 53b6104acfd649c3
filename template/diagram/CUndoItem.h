#pragma once

// One undo snapshot: clones of the diagram's entities (children left out:
// their owners rebuild them), which of them were selected, and the paper
// size. The clones belong to no container; snapshots between which only the
// selection changed share them, and the last snapshot to go deletes them.

#include <memory>
#include <vector>

#include "platform/gdi/GdiTypes.h"
#include "template/diagram/CDiagramEntity.h"

class CUndoItem {
public:
  using Entities = std::vector<std::unique_ptr<CDiagramEntity>>;
  using Selection = std::vector<bool>;

  // Null while the diagram's own entities are still what the snapshot
  // holds (CDiagramEntityContainer::SnapshotSelection).
  std::shared_ptr<const Entities> entities;
  // One flag for each of the entities.
  Selection selected;
  platform::gdi::Size paper;
};
