#pragma once

#include <functional>
#include <memory>

struct PetBagVo;

// Asks whether to release this pet. The answer is about this pet, whatever the windows have come
// to show meanwhile. `afterYes` is optional.
void AskToRelease(const std::shared_ptr<PetBagVo>& pet, const std::function<void()>& afterYes = {});
