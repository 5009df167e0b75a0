#include "platform/assets/AssetOperation.h"

namespace plat {

AssetOperation::AssetOperation(Kind kind, std::string key)
    : kind_(kind), key_(std::move(key)),
      debugName_((kind == Kind::Instance ? "Instantiate '" : "LoadScene '") + key_ + "'") {}

void AssetOperation::succeed(Handle<GameObject> root) {
    progress_ = 1.0f;
    done_ = true;
    result_ = root;
    source_.setResult(std::move(root));
}

void AssetOperation::fail(std::exception_ptr e) {
    // A finished failure reads as complete too, so a caller polling the progress moves on to
    // the result and meets the error there.
    progress_ = 1.0f;
    done_ = true;
    failed_ = true;
    source_.setException(std::move(e));
}

} // namespace plat
