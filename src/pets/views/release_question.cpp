/*
 * Asks before a pet is sold for pills, then runs the caller's follow-up, even when the sale
 * brought no pills.
 */
#include "pets/views/release_question.h"

#include <fmt/core.h>

#include "core/alert.h"
#include "core/messages.h"
#include "pets/pet_bag.h"

void AskToRelease(const std::shared_ptr<PetBagVo>& pet, const std::function<void()>& afterYes) {
  Alert::Ask("放生宠物可获得进阶丹\n是否要放生？", "放生", "取消", [pet, afterYes] {
    const int pills = PetBagMould::Ist().SellPet_PB(pet);
    if (pills > 0) MessageModel::Show(fmt::format("放生成功!获得{0}进阶丹", pills));
    if (afterYes) afterYes();
  });
}
