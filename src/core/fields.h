// One table of fields both writes and reads a record, so that each key is named once:
//
//   void Fields(TravelMdle& trip, FieldVisitor& visit) {
//     visit("n", trip.times);
//     visit("ts", trip.cur_ts);
//   }
//   Json TravelSve::Fsve() { return WriteFields(TravelMdle::Ist(), Fields); }
//   void TravelSve::Load(const Json& js) { ReadFields(js, TravelMdle::Ist(), Fields); }
//
// Reading skips what is null or absent, and throws JsonError for a value of another type.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/counters.h"
#include "core/json.h"

// An array with `write(item)` for each item; null when there are none.
template <class Items, class Write>
Json WriteList(const Items& items, Write write) {
  if (items.empty()) return {};
  Json list = Json::Array();
  for (const auto& item : items) list.Add(write(item));
  return list;
}

// `read(item)` of each item that is not null. Null is an empty list.
template <class Read>
auto ReadList(const Json& list, Read read) {
  std::vector<std::invoke_result_t<Read, const Json&>> items;
  if (list.IsNull()) return items;
  for (const Json& item : list.Items()) {
    if (!item.IsNull()) items.push_back(read(item));
  }
  return items;
}

// A section that holds nothing but that list.
inline Json ListSection(Json list) {
  Json section = Json::Object();
  section.Set("list", std::move(list));
  return section;
}

// How the plain kinds of field go into JSON and come out of it.
template <class T>
struct JsonCodec {
  static Json Write(const T& value) {
    if constexpr (std::is_enum_v<T>) {
      return static_cast<int>(value);
    } else {
      return value;
    }
  }
  static T Read(const Json& js) {
    if constexpr (std::is_same_v<T, bool>) {
      return js.AsBool();
    } else if constexpr (std::is_same_v<T, int64_t>) {
      return js.AsLong();
    } else if constexpr (std::is_same_v<T, float>) {
      return js.AsFloat();
    } else if constexpr (std::is_same_v<T, std::string>) {
      return js.AsString();
    } else {
      return static_cast<T>(js.AsInt());
    }
  }
};

template <class T>
struct JsonCodec<Counter<T>> {
  static Json Write(const Counter<T>& counter) { return counter.Num(); }
  static Counter<T> Read(const Json& js) { return Counter<T>(JsonCodec<T>::Read(js)); }
};

template <class T>
struct JsonCodec<std::vector<T>> {
  static Json Write(const std::vector<T>& items) { return WriteList(items, JsonCodec<T>::Write); }
  static std::vector<T> Read(const Json& js) { return ReadList(js, JsonCodec<T>::Read); }
};

class FieldVisitor {
 public:
  FieldVisitor(Json object, bool reading) : object_(std::move(object)), reading_(reading) {}

  // A number, bool, enum, text, counter, or a vector of those.
  template <class T>
  void operator()(std::string_view key, T& field) {
    (*this)(
        key, [&] { return JsonCodec<T>::Write(field); },
        [&](const Json& js) { field = JsonCodec<T>::Read(js); });
  }

  // Anything else: `write()` gives the value and `read(value)` takes it.
  template <class Write, class Read>
  void operator()(std::string_view key, Write write, Read read) {
    if (!reading_) return object_.Set(key, write());
    if (const Json value = object_[key]; !value.IsNull()) read(value);
  }

  // A bool that is stored as 1 or 0.
  void Flag(std::string_view key, bool& field) {
    (*this)(
        key, [&] { return field ? 1 : 0; }, [&](const Json& js) { field = js.AsInt() > 0; });
  }

 private:
  Json object_;
  bool reading_;
};

template <class T>
using FieldTable = void (*)(std::type_identity_t<T>&, FieldVisitor&);

template <class T>
Json WriteFields(T& record, FieldTable<T> fields) {
  Json object = Json::Object();
  FieldVisitor writer(object, false);
  fields(record, writer);
  return object;
}

// Null changes nothing.
template <class T>
void ReadFields(const Json& object, T& record, FieldTable<T> fields) {
  if (object.IsNull()) return;
  FieldVisitor reader(object, true);
  fields(record, reader);
}
