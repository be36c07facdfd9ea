/*
 * Turns template files into trees in which styles, components, includes and labels are already
 * resolved. FindBlueprint loads a file, runs Expand over it once and keeps the result. Expand
 * works from the top down: an element is first given its styles, then replaced by the template or
 * component it stands for, and only then are its children expanded. The theme that supplies styles
 * and components is read on first need and shared from then on.
 */
#include "engine/blueprints.h"

#include <map>

#include "engine/strings.h"

namespace {

struct Theme {
  std::map<std::string, Element, std::less<>> styles;
  std::map<std::string, Element, std::less<>> components;
};

void ReadTheme(const std::string& path, Theme& theme) {
  // The loop binds to a member of the returned element, which keeps that whole temporary alive
  // until the loop ends.
  for (Element& entry : Element::Require("templates/" + path + ".xml").children) {
    if (entry.kind == "Import") {
      ReadTheme(entry.Get("from"), theme);
      continue;
    }
    if (entry.kind != "Style" && entry.children.size() != 1) entry.Fail("needs exactly one child");
    // Taken out, so that the name is neither spread by a style nor treated as a parameter of a
    // component.
    const std::string name = entry.Take("name").value_or("");
    auto& entries = entry.kind == "Style" ? theme.styles : theme.components;
    if (!entries.emplace(name, entry).second) entry.Fail(name + " is defined twice");
  }
}

const Theme& GetTheme() {
  static const Theme theme = [] {
    Theme read;
    ReadTheme("theme", read);
    return read;
  }();
  return theme;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text, so a value that contains from is not replaced
  // again. An empty from would never end.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// Adds what the element's styles set and the element does not.
void ApplyStyles(Element& element) {
  const std::string names = element.Take("style").value_or("");
  const std::vector<std::string_view> words = SplitWords(names);
  // Backwards, because the first to set an attribute keeps it: with style="a b", what b sets wins
  // over a, and the element's own attributes win over both.
  for (auto name = words.rbegin(); name != words.rend(); ++name) {
    const auto found = GetTheme().styles.find(*name);
    if (found == GetTheme().styles.end()) element.Fail("unknown style " + std::string(*name));
    Element style = found->second;
    // A style may build on others. They are resolved in the copy, where its own attributes take
    // precedence, and the theme stays as it was read.
    ApplyStyles(style);
    for (const auto& [key, value] : style.attributes) {
      if (!element.Find(key)) element.Set(key, value);
    }
  }
}

bool Holds(const std::string& condition) { return !condition.empty() && condition != "false"; }

// Puts the values of a use in place of its component's parameters and <Content/>.
void FillIn(Element& element, const Element& parameters, const Element& use) {
  // Errors in the filled-in copy then name the file that used the component.
  element.file = use.file;
  for (auto& [key, value] : element.attributes) {
    for (const auto& [name, given] : parameters.attributes)
      ReplaceAll(value, "{" + name + "}", given);
  }
  std::vector<Element> children;
  for (Element& child : element.children) {
    if (child.kind == "Content") {
      // The children of the use go in as they are; parameters are not replaced in them.
      children.insert(children.end(), use.children.begin(), use.children.end());
      continue;
    }
    FillIn(child, parameters, use);
    // Tested after FillIn, so that a condition can be a parameter: if="{icon}" drops the child
    // when icon is empty or "false". Both attributes are taken either way, so neither remains on a
    // child that is kept.
    const bool wanted = Holds(child.Take("if").value_or("true"));
    if (!Holds(child.Take("unless").value_or("")) && wanted) children.push_back(std::move(child));
  }
  element.children = std::move(children);
}

Element UseComponent(const Element& definition, Element use) {
  Element parameters = definition;
  // The definition's attributes are the parameters and their defaults. Taking each from the use
  // leaves only the attributes that are meant for the root of the copy.
  for (auto& [name, value] : parameters.attributes) value = use.Take(name).value_or(value);
  Element copy = definition.children.front();
  FillIn(copy, parameters, use);
  for (const auto& [key, value] : use.attributes) copy.Set(key, value);
  return copy;
}

Element Include(Element use) {
  const std::string path = use.Take("template").value_or("");
  const Element* included = FindBlueprint(path);
  if (!included) use.Fail("unknown template " + path);
  Element copy = *included;
  for (const auto& [key, value] : use.attributes) copy.Set(key, value);
  copy.children.insert(copy.children.end(), use.children.begin(), use.children.end());
  return copy;
}

void AddLabel(Element& button) {
  const std::string text = button.Take("label").value_or("");
  const std::string id = button.Take("labelId").value_or("");
  const std::string style = button.Take("labelStyle").value_or("");
  // Checked after all three are taken, so no label attribute stays behind on the button. An
  // included button is expanded a second time, and ends here then instead of gaining a second
  // label.
  if (text.empty() && id.empty()) return;
  button.children.push_back(
      {"Text", button.file, {{"text", text}, {"id", id}, {"style", style}}, {}});
}

void Expand(Element& element) {
  ApplyStyles(element);
  if (element.kind == "Include") element = Include(std::move(element));
  const auto component = GetTheme().components.find(element.kind);
  if (component != GetTheme().components.end()) {
    element = UseComponent(component->second, std::move(element));
    // The root of the component may itself have styles or be another component or an include, so
    // it starts over.
    return Expand(element);
  }
  // Before the children are expanded, so that the label receives its style with them.
  if (element.kind == "Button" || element.kind == "Toggle") AddLabel(element);
  for (auto& [key, value] : element.attributes) ReplaceAll(value, "\\n", "\n");
  for (Element& child : element.children) Expand(child);
}

}  // namespace

const Element* FindBlueprint(const std::string& path) {
  static std::map<std::string, Element> blueprints;
  if (const auto known = blueprints.find(path); known != blueprints.end()) return &known->second;
  std::optional<Element> root = Element::Load("templates/" + path + ".xml");
  if (!root) return nullptr;
  Expand(*root);
  // Stored only once it is expanded. Map entries do not move, so pointers handed out earlier stay
  // valid as more templates are added. A missing template is not remembered and is looked for
  // again.
  return &(blueprints[path] = std::move(*root));
}
