#pragma once

#include <functional>
#include <memory>

struct PetBagVo;

// Asks whether to release this pet. The answer is about this pet, whatever the windows have come
// to show meanwhile. `afterYes` is optional.
void AskToRelease(std::shared_ptr<PetBagVo> pet, std::function<void()> afterYes = {});
