#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "gedscan/charset.h"
#include "gedscan/node.h"
#include "gedscan/pool.h"

// Reads GEDCOM (and grammar) text one level-0 record at a time and builds the record's tree of lines.
namespace gedscan {

// Code page 437 text, piece by piece.
class TextSource {
 public:
  virtual ~TextSource() = default;
  // Appends the next piece to `out`; false when there is nothing more.
  virtual bool read(std::string& out) = 0;
};

// A text held in memory (the grammar of a test, a fuzz input).
class StringSource : public TextSource {
 public:
  explicit StringSource(std::string text) : text_(std::move(text)) {}
  bool read(std::string& out) override;

 private:
  std::string text_;
  bool done_ = false;
};

// An open file, turned into code page 437 from the character set it declares.
class FileSource : public TextSource {
 public:
  // Takes ownership of `file` and reads its first bytes to learn the character set.
  explicit FileSource(std::FILE* file);
  // A file already in code page 437 or plain ASCII (the grammar file).
  FileSource(std::FILE* file, Charset charset);
  ~FileSource() override;
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;

  bool read(std::string& out) override;
  Charset charset() const { return decoder_charset_; }
  // True when reading stopped on an error of the device rather than at the end of the file.
  bool failed() const { return failed_; }

 private:
  bool rest_is_utf8();

  std::FILE* file_;
  Charset decoder_charset_;
  Cp437Decoder decoder_;
  std::vector<std::uint8_t> first_;  // bytes read to learn the character set, not yet decoded
  bool finished_ = false;
  bool failed_ = false;
};

enum class ReadStatus {
  record,     // a record was read
  end,        // nothing more to read
  malformed,  // a line is more than one level deeper than the line before it
  too_long,   // the record is longer than the limit given to the reader
};

class RecordReader {
 public:
  // `limit` bounds the bytes of one record (level digits and line ends included); 0 = no bound.
  // `on_tenth_line` is called with the line count after every 10th line.
  explicit RecordReader(TextSource& source, std::size_t limit = 0,
                        std::function<void(long)> on_tenth_line = {});

  // Reads the next record into a tree whose nodes and text are taken from `pool`.
  ReadStatus read(Pool& pool, Node*& top);

  // Lines read so far; a line with its continuations counts once.
  long line_count() const { return line_count_; }
  // The line of the file (counted as an editor counts them, from 1) on which the last record begins.
  long record_line() const { return lines_.empty() ? 0 : lines_.front().physical; }
  // Lines read so far that have a level number and a tag of letters, digits and underscores.
  long gedcom_lines() const { return gedcom_lines_; }
  // Nodes of the last record that were joined with lines that had no level number.
  const std::vector<const Node*>& joined_nodes() const { return joined_nodes_; }

 private:
  struct Line {
    int level;
    std::size_t begin;
    std::size_t length;
    bool joined;
    long physical;  // the line of the file on which the level number stands
  };

  int peek();
  int get();
  bool read_line(Line& line);
  void read_text(std::size_t& raw);
  // Takes the rest of a line end whose first character `c` was taken (CR LF and LF CR are one line end).
  void end_line(int c);
  // Skips stray bytes, and lines of nothing else, up to the next text.
  void skip_stray();
  void count_line();

  TextSource& source_;
  std::size_t limit_;
  std::function<void(long)> on_tenth_line_;
  std::string input_;
  std::size_t pos_ = 0;
  bool input_done_ = false;
  bool at_file_start_ = true;

  std::string text_;         // texts of the lines of the current record, back to back
  std::vector<Line> lines_;  // the current record; the line after it waits in `next_`
  bool have_next_ = false;
  Line next_{};
  std::size_t next_raw_ = 0;
  std::size_t line_raw_ = 0;
  long line_count_ = 0;
  long physical_line_ = 1;
  long gedcom_lines_ = 0;
  std::vector<const Node*> joined_nodes_;
  std::vector<Node*> stack_;
};

}  // namespace gedscan
