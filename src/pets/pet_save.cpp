/*
 * Converts pets between live objects and JSON, for the save and for hero snapshots. The same field
 * functions serve reading and writing, which keeps the two formats in step. The save holds the
 * record and the bag list, while a snapshot holds the record and just the aptitude of its bag
 * entry. Names, limits and stats are not stored but rebuilt after reading.
 */
#include "pets/pet_save.h"

#include <algorithm>

#include "core/fields.h"
#include "pets/fighting_pet.h"
#include "pets/pet_bag.h"

namespace {

void EntryFields(PetBagVo& vo, FieldVisitor& visit) {
  visit("body", vo.body);
  visit("pos", vo.pos);
  visit("zz", vo.zz);
}

void RecordFields(PetVo& pet, FieldVisitor& visit) {
  visit("body", pet.body);
  visit("lv", pet.level);
  visit("exp", pet.exp);
  visit("star", pet.star);
}

void SectionFields(PetVo& pet, FieldVisitor& visit) {
  RecordFields(pet, visit);
  visit(
      "list", [] { return PetSve::ParseList(PetBagMould::Ist().list); },
      [](const Json& js) {
        PetList pets = PetSve::ParseList(js);
        // The sort is stable, so pets of one species keep their saved order.
        std::ranges::stable_sort(pets, {}, &PetBagVo::body);
        PetBagMould::Ist().SetData(std::move(pets));
      });
}

}  // namespace

Json PetSve::Fsve() { return WriteFields(*PetMould::Ist().pet, SectionFields); }

void PetSve::Load(const Json& js) {
  // A null section leaves the current pets untouched.
  if (js.IsNull()) return;
  const auto pet = std::make_shared<PetVo>();
  // This also fills the bag through the "list" field, so currentVo can be used right after it.
  ReadFields(js, *pet, SectionFields);
  // With no pet fielded the record still gets the few stats of level 0, as it does in a snapshot.
  pet->UpdateZZvo(PetBagMould::Ist().currentVo);
  // The level and star just read need their table rows and experience limit looked up, which
  // UpdateZZvo does not do.
  pet->ConfigBasic();
  // The record is published last, so the change event finds it complete.
  PetMould::Ist().SetData(pet);
}

void PetSve::Reset() {
  PetBagMould::Ist().list.clear();
  PetBagMould::Ist().currentVo = std::make_shared<PetBagVo>(0, 0);
  PetMould::Ist().SetData(std::make_shared<PetVo>());
}

Json PetSve::ParseList(const PetList& list) {
  return WriteList(list, [](const auto& vo) { return ParseVo(*vo); });
}

PetList PetSve::ParseList(const Json& js) {
  return ReadList(js, [](const Json& entry) { return ParseVo(entry); });
}

Json PetSve::ParseVo(const PetBagVo& vo) {
  // The visitor takes its fields by mutable reference, so a const entry is copied before it is
  // written.
  PetBagVo written = vo;
  return WriteFields(written, EntryFields);
}

std::shared_ptr<PetBagVo> PetSve::ParseVo(const Json& js) {
  auto vo = std::make_shared<PetBagVo>(0, 0);
  ReadFields(js, *vo, EntryFields);
  vo->name = PetMould::GetPetDg(vo->body, true)->name;
  return vo;
}

Json PetSve::ParseVo(const PetVo& pet) {
  PetVo written = pet;
  Json js = WriteFields(written, RecordFields);
  js.Set("zz", pet.zzvo->zz);
  return js;
}

std::shared_ptr<PetVo> PetSve::ParsePetVo(const Json& js) {
  auto pet = std::make_shared<PetVo>();
  ReadFields(js, *pet, RecordFields);
  // Config gets the record's own values back in order to rebuild rows and stats. It does not touch
  // exp, so the paid herbs survive.
  pet->Config(pet->body, pet->level, pet->star,
              std::make_shared<PetBagVo>(pet->body, js.Require("zz").AsInt()));
  return pet;
}
