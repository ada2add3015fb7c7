#include "gedscan/reader.h"

#include <algorithm>
#include <cstring>

namespace gedscan {
namespace {

constexpr std::size_t kChunk = 1 << 16;
// Deeper than any grammar or file can use; keeps a long run of digits from overflowing.
constexpr int kLevelCap = 100000;

bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_line_end(int c) { return c == '\r' || c == '\n'; }

}  // namespace

bool StringSource::read(std::string& out) {
  if (done_) return false;
  done_ = true;
  out += text_;
  return !text_.empty();
}

FileSource::FileSource(std::FILE* file) : FileSource(file, Charset::ibmpc) {
  first_.resize(kChunk);
  first_.resize(std::fread(first_.data(), 1, first_.size(), file_));
  failed_ = std::ferror(file_) != 0;
  const DetectedCharset detected = detect_charset(first_);
  decoder_charset_ = detected.charset;
  decoder_ = Cp437Decoder(detected.charset);
  first_.erase(first_.begin(), first_.begin() + static_cast<std::ptrdiff_t>(detected.bom_length));
}

FileSource::FileSource(std::FILE* file, Charset charset)
    : file_(file), decoder_charset_(charset), decoder_(charset) {}

FileSource::~FileSource() {
  if (file_ != nullptr) std::fclose(file_);
}

bool FileSource::read(std::string& out) {
  if (finished_) return false;
  if (!first_.empty()) {
    decoder_.decode(first_, out);
    first_.clear();
    return true;
  }
  std::uint8_t buffer[kChunk];
  const std::size_t n = std::fread(buffer, 1, sizeof buffer, file_);
  if (n > 0) {
    decoder_.decode(std::span<const std::uint8_t>(buffer, n), out);
    return true;
  }
  failed_ = failed_ || std::ferror(file_) != 0;
  finished_ = true;
  const std::size_t before = out.size();
  decoder_.finish(out);
  return out.size() > before;
}

RecordReader::RecordReader(TextSource& source, std::size_t limit, std::function<void(long)> on_tenth_line)
    : source_(source), limit_(limit), on_tenth_line_(std::move(on_tenth_line)) {}

int RecordReader::peek() {
  while (pos_ >= input_.size()) {
    if (input_done_) return -1;
    input_.clear();
    pos_ = 0;
    if (!source_.read(input_)) input_done_ = true;
  }
  return static_cast<unsigned char>(input_[pos_]);
}

int RecordReader::get() {
  const int c = peek();
  if (c != -1) ++pos_;
  return c;
}

void RecordReader::count_line() {
  ++line_count_;
  if (on_tenth_line_ && line_count_ % 10 == 0) on_tenth_line_(line_count_);
}

// Copies characters up to the line end and takes the line end (CR, LF, CR LF or LF CR) from the input.
void RecordReader::read_text(std::size_t& raw) {
  while (peek() != -1) {
    // Copy the run of ordinary characters in one go; this is where a large file spends its time.
    const char* begin = input_.data() + pos_;
    const char* end = input_.data() + input_.size();
    const char* stop = std::find_if(begin, end, [](char c) { return c == '\r' || c == '\n'; });
    text_.append(begin, stop);
    raw += static_cast<std::size_t>(stop - begin);
    pos_ += static_cast<std::size_t>(stop - begin);
    if (stop == end) continue;
    const int c = get();
    ++raw;
    const int other = c == '\r' ? int{'\n'} : int{'\r'};
    if (peek() == other) get();
    return;
  }
}

bool RecordReader::read_line(Line& line) {
  if (at_file_start_) {
    // Whatever stands before the first level number of the file is not part of any line.
    while (peek() != -1 && !is_digit(peek())) get();
    at_file_start_ = false;
  }
  if (peek() == -1) return false;
  std::size_t raw = 0;
  int level = 0;
  while (is_digit(peek())) {
    level = std::min(level * 10 + (get() - '0'), kLevelCap);
    ++raw;
  }
  while (peek() == ' ' || peek() == '\t') {
    get();
    ++raw;
  }
  line = Line{level, text_.size(), 0, false};
  count_line();
  read_text(raw);
  while (true) {
    int c = peek();
    if (c == '+') {
      // A line end followed by "+" continues the line; both stay in its text.
      text_ += "\n+";
      get();
      raw += 1;
      read_text(raw);
      continue;
    }
    // Ctrl-Z is the end-of-file mark that DOS programs left after the last line.
    while (c == ' ' || c == '\t' || c == 0x1A || is_line_end(c)) {
      get();
      c = peek();
    }
    if (c == -1 || is_digit(c)) break;
    // A line without a level number is text that lost its line's level to a stray line end inside a
    // value: keep it with the line before rather than read a level out of its words.
    text_ += '\n';
    line.joined = true;
    count_line();
    read_text(raw);
  }
  line.length = text_.size() - line.begin;
  line_raw_ = raw;
  return true;
}

ReadStatus RecordReader::read(Pool& pool, Node*& top) {
  top = nullptr;
  joined_nodes_.clear();
  lines_.clear();
  if (!have_next_) {
    text_.clear();
    if (!read_line(next_)) return ReadStatus::end;
    next_raw_ = line_raw_;
  }
  text_.erase(0, next_.begin);
  next_.begin = 0;
  lines_.push_back(next_);
  std::size_t record_raw = next_raw_;
  have_next_ = false;
  const int record_level = next_.level;
  Line line{};
  while (read_line(line)) {
    if (line.level <= record_level) {
      next_ = line;
      next_raw_ = line_raw_;
      have_next_ = true;
      break;
    }
    if (line.level > lines_.back().level + 1) return ReadStatus::malformed;
    lines_.push_back(line);
    record_raw += line_raw_;
  }
  if (limit_ != 0 && record_raw > limit_) return ReadStatus::too_long;

  const std::size_t record_size = have_next_ ? next_.begin : text_.size();
  char* text = static_cast<char*>(pool.allocate(record_size + 1));
  std::memcpy(text, text_.data(), record_size);
  text[record_size] = '\0';

  stack_.clear();
  for (const Line& l : lines_) {
    Node* node = pool.make<Node>();
    node->text = std::string_view(text + l.begin, l.length);
    node->tag = tag(node->text);
    const auto depth = static_cast<std::size_t>(l.level - record_level);
    if (depth == 0) {
      top = node;
      stack_.push_back(node);
    } else if (stack_.size() > depth) {
      stack_.resize(depth + 1);
      stack_[depth]->next_sibling = node;
      node->parent = stack_[depth - 1];
      stack_[depth] = node;
    } else {
      node->parent = stack_[depth - 1];
      node->parent->first_child = node;
      stack_.push_back(node);
    }
    if (l.joined) joined_nodes_.push_back(node);
  }
  return ReadStatus::record;
}

}  // namespace gedscan
