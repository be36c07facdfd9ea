#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/resources.h"
#include "core/view.h"

// A view that a CellList can pool.
class ICellList : public View {
 public:
  bool IsHide() const { return isHide; }
  virtual void SetHide(bool hide) {
    isHide = hide;
    SetActive(!hide);
  }
  void Dispose() { gameObject().Destroy(); }

 protected:
  bool isHide = false;
};

// Pools the cells made from one template. To refill a list: Clear, then CreateItem for each entry.
template <class T>
class CellList {
 public:
  CellList(ResourceType type, std::string name) : resType(type), prefName(std::move(name)) {}
  explicit CellList(std::string path) : CellList(ResourceType::Root, std::move(path)) {}

  // A cell that the pool does not keep.
  T& CreateNewItem(Node& parent) const {
    return ResourceManager::Load<T>(resType, prefName, parent);
  }

  // The first hidden cell, or else a new one.
  T& CreateItem(Node& parent) {
    for (T* cell : list) {
      if (!cell->IsHide()) continue;
      if (cell->gameObject().Parent() != &parent) cell->gameObject().SetParent(parent);
      cell->SetHide(false);
      return *cell;
    }
    T& cell = CreateNewItem(parent);
    list.push_back(&cell);
    return cell;
  }
  T& GetItem(Node& parent) { return CreateItem(parent); }

  void Clear() {
    for (T* cell : list) cell->SetHide(true);
  }

  void Dispose() {
    for (T* cell : list) cell->Dispose();
    list.clear();
  }

  // In the order made.
  std::vector<T*> list;

 private:
  ResourceType resType;
  std::string prefName;
};
