/*
 * One flag holds the request, so repeated requests before a frame make one picture.
 */
#include "viewer/picture/picture_request.h"

namespace {

bool pending = false;

}  // namespace

void requestPicture() {
  pending = true;
}

bool takePictureRequest() {
  const bool asked = pending;
  pending = false;
  return asked;
}
