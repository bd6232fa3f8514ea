#!/usr/bin/env python3
"""Builds a test package for the setup engine.

usage: make_package.py DESCRIPTION OUTPUT_FOLDER

DESCRIPTION is a setup script in the install.dat format whose sections are copied to
OUTPUT_FOLDER/install.dat, except these, which describe the package:

  [Package]  Layout=volumes (disk.d01, disk.d02, ...) or embedded (inside the setup source
             from byte 65536); VolumeSize=bytes per volume (volumes only, default: one);
             Source=file name of the setup source (default setup.exe)
  [Content]  member name=local file;folder;stored|deflated[;YYYY-MM-DD HH:MM:SS[;shared]]
             one [Files] line each, in order
  [Archive]  member name=local file;stored|deflated
             members that [Files] does not list (uninstal.exe, a logo), inside the setup
             source from byte 65536 in either layout

Member names are stored as the description spells them, marked as UTF-8 when they are.

[Application] gets an ID that passes the integrity test unless the description gives one,
and TotalSize = the sum of the file sizes unless it gives one.
"""
import io
import os
import sys
import zipfile

# The integrity value's divisor table and offset, as the setup engine decodes them.
ID_DIVISORS = [37, 113, 59, 211, 83, 149, 23, 197, 71, 167, 41, 229, 97, 131, 53, 181,
               19, 241, 79, 139, 47, 223, 101, 157, 31, 193, 67, 173, 43, 239, 89]
ID_OFFSET = 0x1D2C3B4A
EMBEDDED_START = 65536
DEFAULT_DATE = (2020, 5, 17, 10, 30, 0)
UTF8_NAME_FLAG = 0x800


class MemberInfo(zipfile.ZipInfo):
    """A member named by the description's own bytes (read as latin-1), marked as UTF-8 when
    they are UTF-8 and not plain ASCII, as a packager of either code page writes them."""

    def _encodeFilenameFlags(self):
        name = self.filename.encode('latin-1')
        try:
            name.decode('ascii')
            return name, self.flag_bits
        except UnicodeDecodeError:
            pass
        try:
            name.decode('utf-8')
            return name, self.flag_bits | UTF8_NAME_FLAG
        except UnicodeDecodeError:
            return name, self.flag_bits


def read_sections(path):
    sections, order = {}, []
    current = None
    with open(path, 'rb') as f:
        for raw in f.read().decode('latin-1').splitlines():
            if raw.startswith('['):
                current = raw[1:raw.index(']')]
                order.append(current)
                sections[current] = []
            elif current is not None and raw:
                sections[current].append(raw)
    return order, sections


def value_of(lines, key, default):
    for line in lines:
        name, _, value = line.partition('=')
        if name.lower() == key.lower():
            return value
    return default


def encode_id(number):
    groups = []
    for i, c in enumerate(str(number)):
        divisor = ID_DIVISORS[i % len(ID_DIVISORS)]
        groups.append('%04X' % (ord(c) * divisor + (i * 7) % divisor))
    return ''.join(groups)


def text_sum(*texts):
    return sum(sum(t.encode('latin-1')) + len(t) for t in texts) & 0xFFFFFFFF


def dos_date(date_time):
    y, mo, d, h, mi, s = date_time
    return ((y - 1980) << 25) | (mo << 21) | (d << 16) | (h << 11) | (mi << 5) | (s // 2)


def parse_date(text):
    day, _, clock = text.partition(' ')
    return tuple(int(x) for x in day.split('-')) + tuple(int(x) for x in clock.split(':'))


def main(description, output):
    order, sections = read_sections(description)
    package = sections.get('Package', [])
    layout = value_of(package, 'Layout', 'volumes')
    volume_size = int(value_of(package, 'VolumeSize', '0'))
    source_name = value_of(package, 'Source', 'setup.exe')
    base = os.path.dirname(os.path.abspath(description))

    def zip_stream(members):
        """The archive of (member, local file, method, date); each member's ZipInfo and size."""
        buffer = io.BytesIO()
        infos = []
        with zipfile.ZipFile(buffer, 'w') as archive:
            for member, local, method, date_time in members:
                with open(os.path.join(base, local), 'rb') as f:
                    data = f.read()
                info = MemberInfo(member, date_time)
                info.compress_type = \
                    zipfile.ZIP_DEFLATED if method == 'deflated' else zipfile.ZIP_STORED
                info.external_attr = 0
                archive.writestr(info, data)
                infos.append((info, len(data)))
        return buffer.getvalue(), infos

    content, files = [], []
    for line in sections.get('Content', []):
        member, _, value = line.partition('=')
        fields = value.split(';')
        date_time = parse_date(fields[3]) if len(fields) > 3 else DEFAULT_DATE
        content.append((member, fields[0], fields[2], date_time))
        files.append((member, fields[1], len(fields) > 4 and fields[4] == 'shared'))
    extra = []
    for line in sections.get('Archive', []):
        member, _, value = line.partition('=')
        local, method = value.split(';')
        extra.append((member, local, method, DEFAULT_DATE))
    # The engine reads the [Archive] members (uninstaller, logo) from the setup source at
    # EMBEDDED_START in either layout; the volumes hold only the [Files] members.
    if layout == 'embedded':
        stream, infos = zip_stream(content + extra)
        source_archive = stream
    else:
        stream, infos = zip_stream(content)
        source_archive = zip_stream(extra)[0] if extra else b''
    infos = infos[:len(files)]

    lines = []
    for n, ((member, folder, shared), (info, size)) in enumerate(zip(files, infos)):
        at = info.header_offset
        header_length = 30 + int.from_bytes(stream[at + 26:at + 28], 'little') + \
            int.from_bytes(stream[at + 28:at + 30], 'little')
        method = 8 if info.compress_type == zipfile.ZIP_DEFLATED else 0
        line = 'File%d=%s;;%s;%d;%X;0;0;%X;%X;%X;%X;%X;%X' % (
            n, member, folder, size, dos_date(info.date_time), info.compress_size, at, 0x20,
            info.CRC, header_length, method)
        lines.append(line + (';1' if shared else ''))
    sections['Files'] = lines
    if 'Files' not in order:
        order.append('Files')

    application = sections.setdefault('Application', [])
    if 'Application' not in order:
        order.insert(0, 'Application')
    if value_of(application, 'TotalSize', None) is None:
        application.append('TotalSize=%d' % sum(size for _, size in infos))
    if value_of(application, 'ID', None) is None:
        total = text_sum(value_of(application, 'Name', 'Vantrel 3'),
                         value_of(application, 'Title', 'Installation'),
                         value_of(application, 'Copyright', ''))
        application.insert(0, 'ID=' + encode_id(total + ID_OFFSET))

    os.makedirs(output, exist_ok=True)
    with open(os.path.join(output, 'install.dat'), 'wb') as f:
        for name in order:
            if name in ('Package', 'Content', 'Archive'):
                continue
            f.write(('[%s]\r\n' % name).encode('latin-1'))
            for line in sections[name]:
                f.write((line + '\r\n').encode('latin-1'))
            f.write(b'\r\n')

    with open(os.path.join(output, source_name), 'wb') as f:
        if source_archive:
            f.write(b'MZ' + bytes(EMBEDDED_START - 2) + source_archive)
        else:
            f.write(b'MZ setup source')
    if layout != 'embedded':
        size = volume_size or len(stream)
        for n, start in enumerate(range(0, len(stream), size), 1):
            with open(os.path.join(output, 'disk.d%02d' % n), 'wb') as f:
                f.write(stream[start:start + size])


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2])
