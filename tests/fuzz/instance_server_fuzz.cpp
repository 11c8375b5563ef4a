// The single-instance listener's reading of one connection, over a real socket pair: the bytes
// arrive in pieces whose sizes come from the first input byte, the listener reads after each
// piece as it does when the socket becomes readable, and the writer closes at the end. The
// listener must decide as the reader does on the whole message, answer exactly the complete
// messages, and never wait on a connection that was closed.
#include <sys/socket.h>
#include <unistd.h>

#include "app/single_instance_channel.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tabulo;
  using fuzz::Check;
  if (size == 0) return 0;
  const unsigned pattern = data[0];
  const std::string_view bytes = fuzz::AsText(data + 1, size - 1);
  HandOverReader whole;
  whole.Feed(bytes.data(), bytes.size());

  int pair[2];
  Check(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) == 0);
  const int client = pair[0], server = pair[1];
  HandOverReader reader;
  Step step = Step::kWaiting;
  for (size_t at = 0, k = 0; at < bytes.size() && step == Step::kWaiting; ++k) {
    const size_t piece = std::min(bytes.size() - at, size_t(1 + ((pattern >> (k % 8)) & 15)));
    Check(::send(client, bytes.data() + at, piece, MSG_NOSIGNAL) == ssize_t(piece));
    at += piece;
    step = ReadHandOverStep(server, reader);
  }
  if (step == Step::kWaiting) {
    ::shutdown(client, SHUT_WR);
    step = ReadHandOverStep(server, reader);
    Check(step != Step::kWaiting);  // a closed connection is never waited on
  }
  Check(reader.verdict() == whole.verdict() && reader.text() == whole.text());
  const bool complete =
      whole.verdict() == HandOverReader::kMessage || whole.verdict() == HandOverReader::kNotAPath;
  Check((step == Step::kAnswer) == complete);
  if (step == Step::kAnswer) {
    AnswerHandOver(server);
    char answer = 0;
    Check(::recv(client, &answer, 1, MSG_DONTWAIT) == 1 && answer == '0');
  }
  ::close(client);
  ::close(server);
  return 0;
}
