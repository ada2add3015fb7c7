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

// Bytes that stand before a level number by accident and are no text: control bytes (a form feed, a zero
// byte, the Ctrl-Z that DOS programs left after the last line), blanks, DEL, and the no-break space
// (0xFF in code page 437, which 0xA0 of an ANSI file and U+00A0 become). A byte-order mark inside the file,
// as concatenated files have, is dropped as the text is decoded.
bool is_stray(int c) { return (c >= 0 && c < 0x20) || c == ' ' || c == 0x7F || c == 0xFF; }

// GEDCOM tags are letters, digits and underscores; a line of other bytes is no GEDCOM line.
bool is_gedcom_tag(std::string_view tag) {
  if (tag.empty()) return false;
  return std::all_of(tag.begin(), tag.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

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
  const DetectedCharset detected = detect_charset(first_, [this] { return rest_is_utf8(); });
  decoder_charset_ = detected.charset;
  decoder_ = Cp437Decoder(detected.charset);
  first_.erase(first_.begin(), first_.begin() + static_cast<std::ptrdiff_t>(detected.bom_length));
}

// A letter near the end of a file counts as much as one at the top: the whole file is read once more to
// judge it, and reading goes on after the first piece.
bool FileSource::rest_is_utf8() {
  Utf8Check check;
  check.add(first_);
  const long resume = std::ftell(file_);
  if (resume < 0) return check.valid();  // a file that cannot be read twice is judged on what was read
  std::uint8_t buffer[kChunk];
  for (std::size_t n = 0; check.valid() && (n = std::fread(buffer, 1, sizeof buffer, file_)) > 0;) {
    check.add(std::span<const std::uint8_t>(buffer, n));
  }
  failed_ = failed_ || std::ferror(file_) != 0;
  if (std::fseek(file_, resume, SEEK_SET) != 0) failed_ = true;
  return check.valid();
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

void RecordReader::end_line(int c) {
  const int other = c == '\r' ? int{'\n'} : int{'\r'};
  if (peek() == other) get();
  ++physical_line_;
}

void RecordReader::skip_stray() {
  for (int c = peek(); c != -1 && is_stray(c); c = peek()) {
    get();
    if (is_line_end(c)) end_line(c);
  }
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
    end_line(c);
    return;
  }
}

bool RecordReader::read_line(Line& line) {
  if (at_file_start_) {
    // Whatever stands before the first level number of the file is not part of any line.
    for (int c = peek(); c != -1 && !is_digit(c); c = peek()) {
      get();
      if (is_line_end(c)) end_line(c);
    }
    at_file_start_ = false;
  }
  if (peek() == -1) return false;
  std::size_t raw = 0;
  const long physical = physical_line_;
  int level = 0;
  while (is_digit(peek())) {
    level = std::min(level * 10 + (get() - '0'), kLevelCap);
    ++raw;
  }
  while (peek() == ' ' || peek() == '\t') {
    get();
    ++raw;
  }
  line = Line{level, text_.size(), 0, false, physical};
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
    skip_stray();
    c = peek();
    if (c == -1 || is_digit(c)) break;
    // A line whose text does not begin with a level number is text that lost its line's level to a stray
    // line end inside a value (notes copied from web pages have them): keep it with the line before rather
    // than read a level out of a number in its words.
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
    if (is_gedcom_tag(node->tag)) ++gedcom_lines_;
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
