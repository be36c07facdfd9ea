/*
 * Turns a template's elements into nodes with their behaviours bound. Builder walks the tree once
 * and keeps a Piece for each element, which holds what is needed only during building. Children
 * are finished before the behaviour around them binds, so inner behaviours get the first claim on
 * nodes. References and taps may lead anywhere in the template, so they are connected when the
 * whole tree stands. Only then is an unread attribute or an unused id a mistake.
 */
#include "engine/templates.h"

#include <fmt/core.h>

#include <deque>

#include "engine/behaviour.h"
#include "engine/blueprints.h"
#include "engine/numbers.h"
#include "engine/widgets.h"

namespace {

struct Handler {
  std::string name;
  bool takesNumber = false;
  // Handlers without a number are called with 0, so that both sorts fit one type.
  std::function<void(int)> call;
};

// A node while its template is being built.
struct Piece {
  Piece(const Element& element, Piece* above) : attributes(element), parent(above) {}

  Attributes attributes;
  // Pieces point at each other in both directions, which holds only because Builder never moves
  // them.
  Piece* parent;
  Node* node = nullptr;
  std::vector<Piece*> children;
  std::string behaviourName;
  std::vector<Handler> handlers;
  // Fields that point at a node elsewhere, which may not be built yet.
  std::vector<std::pair<std::string, Node**>> references;
  // The behaviour that holds this node as a field.
  const Piece* owner = nullptr;
  // Set when a field, a reference, a clip or a toggle finds the node by its id. An id that stays
  // unused stops the build.
  bool idUsed = false;
};

// Gathers matches in the order of the template and goes on below a match. The top piece itself is
// never among them. Everything below it must have its node already, since the id is read from
// there.
void Collect(const Piece& top, std::string_view id, std::vector<Piece*>& found) {
  for (Piece* child : top.children) {
    if (child->node->Id() == id) found.push_back(child);
    Collect(*child, id, found);
  }
}

Node* FindBelow(const Piece& top, std::string_view id) {
  std::vector<Piece*> found;
  Collect(top, id, found);
  if (found.empty()) return nullptr;
  // The first match wins, whoever owns it, and only that one counts as used.
  found.front()->idUsed = true;
  return found.front()->node;
}

class PieceBinder : public Binder {
 public:
  explicit PieceBinder(Piece& piece) : piece_(piece) {}

  void Option(std::string_view name, bool& value) override { piece_.attributes.Read(name, value); }
  void Option(std::string_view name, int& value) override { piece_.attributes.Read(name, value); }
  void Option(std::string_view name, float& value) override { piece_.attributes.Read(name, value); }
  void Option(std::string_view name, std::string& value) override {
    piece_.attributes.Read(name, value);
  }
  void Option(std::string_view name, Node*& value) override {
    // The id is kept with the address of the field, which ConnectReferences fills in later. The
    // field must stay where it is until then.
    if (std::string id; piece_.attributes.Read(name, id))
      piece_.references.emplace_back(id, &value);
  }

 private:
  // Works only once the behaviour is attached to the node, which is why AddBehaviour attaches
  // before it binds.
  Behaviour& Owner() const override { return *piece_.node->Get<Behaviour>(); }

  // Inner behaviours bind first, and an outer one takes only what they left.
  std::vector<Node*> Find(std::string_view id) override {
    std::vector<Piece*> found;
    Collect(piece_, id, found);
    std::vector<Node*> nodes;
    for (Piece* piece : found) {
      // If each row of a list has a behaviour with a "label" field, the rows have claimed their
      // labels by now, and the list's own "label" finds only those outside the rows. One behaviour
      // may find the same node twice.
      if (piece->owner && piece->owner != &piece_) continue;
      piece->owner = &piece_;
      piece->idUsed = true;
      nodes.push_back(piece->node);
    }
    return nodes;
  }

  void AddHandler(std::string_view name, bool takesNumber, std::function<void(int)> call) override {
    piece_.handlers.push_back({std::string(name), takesNumber, std::move(call)});
  }

  [[noreturn]] void Fail(std::string_view id, std::string_view problem) const override {
    piece_.attributes.element.Fail(
        fmt::format("the node \"{0}\" of {1} {2}", id, piece_.behaviourName, problem));
  }

  Piece& piece_;
};

std::unique_ptr<Node> MakeFlow(Flow flow) {
  auto node = std::make_unique<Node>();
  node->box.flow = flow;
  return node;
}

std::unique_ptr<Node> MakeNode(const Element& element) {
  const std::string& kind = element.kind;
  if (kind == "Node") return MakeFlow(Flow::kFree);
  if (kind == "Row") return MakeFlow(Flow::kRow);
  if (kind == "Column") return MakeFlow(Flow::kColumn);
  if (kind == "Grid") return MakeFlow(Flow::kGrid);
  if (kind == "Text") return std::make_unique<Text>();
  if (kind == "Image") return std::make_unique<Image>();
  if (kind == "Button") return std::make_unique<Button>();
  if (kind == "Toggle") return std::make_unique<Toggle>();
  if (kind == "Input") return std::make_unique<InputField>();
  if (kind == "Scroll") return std::make_unique<ScrollArea>();
  if (kind == "Figure") return std::make_unique<Figure>();
  if (kind == "Animator") return std::make_unique<Animator>();
  element.Fail("unknown element");
}

// Gives `tap="Name"` or `tap="Name(3)"` to the nearest behaviour that has such a handler.
void ConnectTap(Piece& piece) {
  auto* button = dynamic_cast<Button*>(piece.node);
  std::string tap;
  if (!button || !piece.attributes.Read("tap", tap) || tap.empty()) return;
  const size_t open = tap.find('(');
  const bool hasNumber = open != std::string::npos && tap.ends_with(')');
  const std::string name = hasNumber ? tap.substr(0, open) : tap;
  // In "Buy(3)" the bracket is at 3 and the length is 6, so one character from position 4 is read:
  // the 3.
  const int number =
      hasNumber ? RoundToInt(piece.attributes.ToNumber(tap.substr(open + 1, tap.size() - open - 2)))
                : 0;
  // The search starts at the button's own behaviour and climbs to the root. A handler must also
  // agree on taking a number, so "Buy" and "Buy(3)" can reach different ones.
  for (const Piece* above = &piece; above; above = above->parent) {
    for (const Handler& handler : above->handlers) {
      if (handler.name != name || handler.takesNumber != hasNumber) continue;
      // The call is copied because the piece that holds the handler is gone after the build.
      return button->SetHandler(above->behaviourName + "::" + tap,
                                [call = handler.call, number] { call(number); });
    }
  }
  piece.attributes.element.Fail("unknown handler " + tap);
}

void ConnectReferences(const Piece& piece) {
  for (const auto& [id, field] : piece.references) {
    // The search widens from the nodes below this one to those below its parent, and so on up, so
    // the nearest match wins. A field that already points at a node is left alone.
    for (const Piece* top = &piece; top && !*field; top = top->parent) *field = FindBelow(*top, id);
    if (!*field) piece.attributes.element.Fail("there is no node " + id);
  }
}

class Builder {
 public:
  std::unique_ptr<Node> BuildTemplate(const Element& root) {
    std::unique_ptr<Node> node = Build(root, nullptr);
    // This needs a loop of its own, because a reference marks ids as used on pieces before and
    // after it. Checked in the same loop, an id could fail before its reference was reached.
    for (const Piece& piece : pieces_) ConnectReferences(piece);
    for (Piece& piece : pieces_) {
      ConnectTap(piece);
      piece.attributes.RequireAllRead();
      // The root is exempt, since nothing in the template can find it by its id.
      if (piece.parent && !piece.idUsed && !piece.node->Id().empty()) {
        piece.attributes.element.Fail("no field has this id");
      }
    }
    return node;
  }

 private:
  std::unique_ptr<Node> Build(const Element& element, Piece* parent) {
    Piece& piece = pieces_.emplace_back(element, parent);
    if (parent) parent->children.push_back(&piece);
    std::unique_ptr<Node> node = MakeNode(element);
    piece.node = node.get();
    node->Read(piece.attributes);

    for (const Element& child : element.children) {
      if (child.kind != "Clip") node->Adopt(Build(child, &piece));
    }
    // Clips name nodes below the animator, so they wait until all children are built, wherever
    // they stand in the template.
    for (const Element& child : element.children) {
      if (child.kind == "Clip") AddClip(piece, child);
    }
    if (auto* toggle = dynamic_cast<Toggle*>(piece.node)) toggle->UseMark(FindBelow(piece, "mark"));
    node->OnBuilt();
    // Comes last, when the children have bound their behaviours. PieceBinder::Find relies on this
    // order.
    if (piece.attributes.Read("behaviour", piece.behaviourName)) AddBehaviour(piece);
    return node;
  }

  static void AddClip(const Piece& piece, const Element& clip) {
    auto* animator = dynamic_cast<Animator*>(piece.node);
    if (!animator) clip.Fail("belongs in an Animator");
    // An empty id animates the animator itself.
    animator->AddClip(
        clip, [&](const std::string& id) { return id.empty() ? animator : FindBelow(piece, id); });
  }

  static void AddBehaviour(Piece& piece) {
    if (piece.behaviourName.empty()) return;
    std::unique_ptr<Behaviour> made = MakeBehaviour(piece.behaviourName);
    if (!made) piece.attributes.element.Fail("unknown behaviour " + piece.behaviourName);
    // Taken before the pointer is moved away. The node owns the behaviour from then on.
    Behaviour& behaviour = *made;
    piece.node->Attach(std::move(made));
    PieceBinder binder(piece);
    behaviour.Bind(binder);
  }

  // A deque, because adding at its end leaves the earlier pieces in place. A vector would move
  // them and break the pointers between them.
  std::deque<Piece> pieces_;
};

}  // namespace

Node* LoadTemplate(const std::string& path, Node& parent) {
  const Element* blueprint = FindBlueprint(path);
  if (!blueprint) return nullptr;
  // The tree joins its parent only when it is completely bound, and its activity is worked out
  // after that, when the nodes above it are known.
  Node& node = parent.Adopt(Builder().BuildTemplate(*blueprint));
  node.RefreshActivity();
  return &node;
}
