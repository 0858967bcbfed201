<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>Kelvo</name>
    <message>
        <source>Same as this computer</source>
        <translation>Sama seperti komputer ini</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Check the address.</source>
        <translation>Tidak ada yang menjawab di %@. Periksa alamatnya.</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Start Ollama or LM Studio first.</source>
        <translation>Tidak ada yang menjawab di %@. Jalankan Ollama atau LM Studio terlebih dahulu.</translation>
    </message>
    <message>
        <source>A line can have a debit or a credit, not both.</source>
        <translation>Satu baris dapat berisi debit atau kredit, tidak keduanya.</translation>
    </message>
    <message>
        <source>Amounts can’t be negative. Use the other column instead.</source>
        <translation>Jumlah tidak boleh negatif. Gunakan kolom yang lain.</translation>
    </message>
    <message>
        <source>An entry needs at least two lines.</source>
        <translation>Sebuah entri memerlukan setidaknya dua baris.</translation>
    </message>
    <message>
        <source>Another program keeps changing the books file. Try again in a moment.</source>
        <translation>Program lain terus mengubah berkas pembukuan. Coba lagi sebentar lagi.</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>Diubah di dua tempat</translation>
    </message>
    <message>
        <source>Choose a bank or card account to import into.</source>
        <translation>Pilih rekening bank atau kartu tujuan impor.</translation>
    </message>
    <message>
        <source>Couldn’t undo</source>
        <translation>Tidak dapat membatalkan</translation>
    </message>
    <message>
        <source>Every line needs a debit or a credit amount.</source>
        <translation>Setiap baris memerlukan jumlah debit atau kredit.</translation>
    </message>
    <message>
        <source>Exchange rates must be greater than zero.</source>
        <translation>Kurs harus lebih besar dari nol.</translation>
    </message>
    <message>
        <source>Pick an account for every line.</source>
        <translation>Pilih akun untuk setiap baris.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ulangi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Coba lagi</translation>
    </message>
    <message>
        <source>Previous period [step]</source>
        <translation>Periode sebelumnya</translation>
    </message>
    <message>
        <source>Next period [step]</source>
        <translation>Periode berikutnya</translation>
    </message>
    <message>
        <source>Custom range… [menu]</source>
        <translation>Rentang khusus…</translation>
    </message>
    <message>
        <source>From [date]</source>
        <translation>Dari</translation>
    </message>
    <message>
        <source>To [date]</source>
        <translation>Sampai</translation>
    </message>
    <message>
        <source>since %@</source>
        <translation>sejak %@</translation>
    </message>
    <message>
        <source>To is before From. Pick a date on or after %@.</source>
        <translation>Sampai lebih awal dari Dari. Pilih tanggal pada atau setelah %@.</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>Pencadangan gagal</translation>
    </message>
    <message>
        <source>Billed %@ on its date</source>
        <translation>%@ ditagih pada tanggalnya</translation>
    </message>
    <message>
        <source>Billed %ld payment plan terms on their dates</source>
        <translation>%ld termin rencana pembayaran ditagih pada tanggalnya</translation>
    </message>
    <message>
        <source>Couldn’t open “%@”</source>
        <translation>Tidak dapat membuka “%@”</translation>
    </message>
    <message>
        <source>Couldn’t reach the update server. Check your connection and try again.</source>
        <translation>Tidak dapat menghubungi server pembaruan. Periksa koneksi Anda lalu coba lagi.</translation>
    </message>
    <message>
        <source>Kelvo %@ is available</source>
        <translation>Kelvo %@ tersedia</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Quit without saving?</source>
        <translation>Keluar tanpa menyimpan?</translation>
    </message>
    <message>
        <source>See what’s new</source>
        <translation>Lihat yang baru</translation>
    </message>
    <message>
        <source>The file was left untouched. Showing the sample books, which won’t be saved.</source>
        <translation>Berkas tidak diubah. Menampilkan pembukuan contoh, yang tidak akan disimpan.</translation>
    </message>
    <message>
        <source>turn on the lock for Kelvo</source>
        <translation>mengaktifkan kunci untuk Kelvo</translation>
    </message>
    <message>
        <source>unlock your books</source>
        <translation>membuka kunci pembukuan Anda</translation>
    </message>
    <message>
        <source>Couldn’t bill the payment plan terms</source>
        <translation>Tidak dapat menagih termin rencana pembayaran</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Sepanjang waktu</translation>
    </message>
    <message>
        <source>Quarters and years follow your fiscal year (starts %@) · Settings › Fiscal year &amp; closing</source>
        <translation>Kuartal dan tahun mengikuti tahun fiskal Anda (mulai %@) · Pengaturan › Tahun fiskal &amp; penutupan</translation>
    </message>
    <message>
        <source>As of %@</source>
        <translation>Per %@</translation>
    </message>
    <message>
        <source>Previous month end</source>
        <translation>Akhir bulan sebelumnya</translation>
    </message>
    <message>
        <source>Next month end</source>
        <translation>Akhir bulan berikutnya</translation>
    </message>
    <message>
        <source>On a date</source>
        <translation>Pada tanggal</translation>
    </message>
    <message>
        <source>Pick a month end [menu]</source>
        <translation>Pilih akhir bulan</translation>
    </message>
    <message>
        <source>On a date… [menu]</source>
        <translation>Pada tanggal…</translation>
    </message>
    <message>
        <source>Pick a month</source>
        <translation>Pilih bulan</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Bulan sebelumnya</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Bulan berikutnya</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Tahun sebelumnya</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Tahun berikutnya</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Bulan ini</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Lainnya</translation>
    </message>
    <message>
        <source>%@ is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%@ dicocokkan dengan rekonsiliasi bank yang sudah selesai. Buka kembali rekonsiliasi itu terlebih dahulu.</translation>
    </message>
    <message>
        <source>An agent changed %@ while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>Sebuah agen mengubah %@ saat Anda sedang menyunting. Versi Anda dipertahankan; perubahan agen ada di log aktivitas.</translation>
    </message>
    <message>
        <source>Debits (%@) and credits (%@) must be equal.</source>
        <translation>Debit (%@) dan kredit (%@) harus sama.</translation>
    </message>
    <message>
        <source>The books are closed through %@. Pick a later date.</source>
        <translation>Pembukuan ditutup sampai %@. Pilih tanggal yang lebih akhir.</translation>
    </message>
    <message>
        <source>There’s no %@ rate for %@. Add one in Settings → Currencies, then import again.</source>
        <translation>Tidak ada kurs %@ untuk %@. Tambahkan di Pengaturan → Mata uang, lalu impor lagi.</translation>
    </message>
    <message>
        <source>Save failed · %@</source>
        <translation>Gagal menyimpan · %@</translation>
    </message>
    <message>
        <source>Undid “%@”</source>
        <translation>“%@” dibatalkan</translation>
    </message>
    <message>
        <source>Accounting</source>
        <translation>Akuntansi</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivitas</translation>
    </message>
    <message>
        <source>Aging</source>
        <translation>Umur piutang dan utang</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>Analitik</translation>
    </message>
    <message>
        <source>Balance sheet</source>
        <translation>Neraca</translation>
    </message>
    <message>
        <source>Banking</source>
        <translation>Perbankan</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Tagihan</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Pembukuan</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Cash flow</source>
        <translation>Arus kas</translation>
    </message>
    <message>
        <source>Chart of accounts</source>
        <translation>Bagan akun</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontak</translation>
    </message>
    <message>
        <source>General ledger</source>
        <translation>Buku besar</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Wawasan</translation>
    </message>
    <message>
        <source>Investment gains</source>
        <translation>Keuntungan investasi</translation>
    </message>
    <message>
        <source>Investments</source>
        <translation>Investasi</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Faktur</translation>
    </message>
    <message>
        <source>Journal entries</source>
        <translation>Entri jurnal</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Ikhtisar</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Perencana</translation>
    </message>
    <message>
        <source>Profit &amp; loss</source>
        <translation>Laba rugi</translation>
    </message>
    <message>
        <source>Reconciliation</source>
        <translation>Rekonsiliasi</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Berulang</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Laporan</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Pajak</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transaksi</translation>
    </message>
    <message>
        <source>Trial balance</source>
        <translation>Neraca saldo</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Ruang kerja</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hari ini</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Minggu ini</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Minggu lalu</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Bulan lalu</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Kuartal ini</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Kuartal lalu</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Tahun ini</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Tahun lalu</translation>
    </message>
    <message>
        <source>Year to date</source>
        <translation>Tahun berjalan</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>12 bulan terakhir</translation>
    </message>
    <message>
        <source>End of last month</source>
        <translation>Akhir bulan lalu</translation>
    </message>
    <message>
        <source>End of last quarter</source>
        <translation>Akhir kuartal lalu</translation>
    </message>
    <message>
        <source>End of last year</source>
        <translation>Akhir tahun lalu</translation>
    </message>
    <message>
        <source>End of this year</source>
        <translation>Akhir tahun ini</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>Rentang khusus</translation>
    </message>
    <message>
        <source>Books closed for this whole period</source>
        <translation>Pembukuan ditutup untuk seluruh periode ini</translation>
    </message>
    <message>
        <source>Nothing changes until the range is valid; the page keeps the last good period.</source>
        <translation>Tidak ada yang berubah sampai rentangnya valid; halaman tetap memakai periode valid terakhir.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tampilkan</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Aset</translation>
    </message>
    <message>
        <source>Liabilities</source>
        <translation>Liabilitas</translation>
    </message>
    <message>
        <source>Equity</source>
        <translation>Ekuitas</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Pendapatan</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Beban</translation>
    </message>
    <message>
        <source>Other accounts</source>
        <translation>Akun lainnya</translation>
    </message>
    <message>
        <source>In these books</source>
        <translation>Di pembukuan ini</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Umum</translation>
    </message>
    <message>
        <source>All currencies</source>
        <translation>Semua mata uang</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Pilih…</translation>
    </message>
    <message>
        <source>Any colour</source>
        <translation>Warna apa pun</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>Ambil warna dari layar</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Terbaru</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Maju</translation>
    </message>
    <message>
        <source>Help for this screen</source>
        <translation>Bantuan untuk layar ini</translation>
    </message>
    <message>
        <source>Hide sidebar</source>
        <translation>Sembunyikan bilah samping</translation>
    </message>
    <message>
        <source>Show sidebar</source>
        <translation>Tampilkan bilah samping</translation>
    </message>
    <message>
        <source>Kelvo</source>
        <translation>Kelvo</translation>
    </message>
    <message>
        <source>Needs you: %ld</source>
        <translation>Perlu Anda tangani: %ld</translation>
    </message>
    <message>
        <source>Nothing needs you</source>
        <translation>Tidak ada yang perlu Anda tangani</translation>
    </message>
    <message>
        <source>Open the AI panel (Ctrl+J)</source>
        <translation>Buka panel AI (Ctrl+J)</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Tidak ada yang cocok</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Saran</translation>
    </message>
    <message>
        <source>Or type your own in the field.</source>
        <translation>Atau ketik sendiri di kolom.</translation>
    </message>
</context>
</TS>
