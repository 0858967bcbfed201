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
        <source>Another program put other books in “%@”. Your changes are kept here: save them elsewhere with Export a Copy.</source>
        <translation>Program lain menaruh pembukuan lain di “%@”. Perubahan Anda tetap tersimpan di sini: simpan di tempat lain dengan Ekspor Salinan.</translation>
    </message>
    <message>
        <source>books name</source>
        <translation>nama pembukuan</translation>
    </message>
    <message>
        <source>reporting currency</source>
        <translation>mata uang pelaporan</translation>
    </message>
    <message>
        <source>exchange rates</source>
        <translation>kurs</translation>
    </message>
    <message>
        <source>closing date</source>
        <translation>tanggal tutup buku</translation>
    </message>
    <message>
        <source>tax settings</source>
        <translation>pengaturan pajak</translation>
    </message>
    <message>
        <source>business profile</source>
        <translation>profil usaha</translation>
    </message>
    <message>
        <source>number series</source>
        <translation>seri penomoran</translation>
    </message>
    <message>
        <source>control accounts</source>
        <translation>akun kontrol</translation>
    </message>
    <message>
        <source>investment settings</source>
        <translation>pengaturan investasi</translation>
    </message>
    <message>
        <source>setup checklist</source>
        <translation>daftar penyiapan</translation>
    </message>
    <message>
        <source>agent settings</source>
        <translation>pengaturan agen</translation>
    </message>
    <message>
        <source>forecast settings</source>
        <translation>pengaturan proyeksi</translation>
    </message>
    <message>
        <source>company valuation</source>
        <translation>valuasi perusahaan</translation>
    </message>
    <message>
        <source>statement layouts</source>
        <translation>tata letak rekening koran</translation>
    </message>
    <message>
        <source>trade file layouts</source>
        <translation>tata letak berkas transaksi efek</translation>
    </message>
    <message>
        <source>Your changes couldn’t be saved</source>
        <translation>Perubahan Anda tidak dapat disimpan</translation>
    </message>
    <message>
        <source>Switching anyway drops the changes that weren’t saved. Cancel keeps these books open, so you can try again or export a copy.</source>
        <translation>Beralih tetap akan membuang perubahan yang belum tersimpan. Batal membiarkan pembukuan ini tetap terbuka agar Anda dapat mencoba lagi atau mengekspor salinan.</translation>
    </message>
    <message>
        <source>Switch Anyway</source>
        <translation>Tetap Beralih</translation>
    </message>
    <message>
        <source>%@ is waiting for you</source>
        <translation>%@ menunggu Anda</translation>
    </message>
    <message>
        <source>%ld changes to approve</source>
        <translation>%ld perubahan untuk disetujui</translation>
    </message>
    <message>
        <source>%@ is waiting for you: %@</source>
        <translation>%@ menunggu Anda: %@</translation>
    </message>
    <message>
        <source>%@ is waiting for you: %ld changes</source>
        <translation>%@ menunggu Anda: %ld perubahan</translation>
    </message>
    <message>
        <source>%@ proposed a setup for %@</source>
        <translation>%@ mengusulkan penyiapan untuk %@</translation>
    </message>
    <message>
        <source>%@ made %ld changes</source>
        <translation>%@ membuat %ld perubahan</translation>
    </message>
    <message>
        <source>%@: %@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Tinjau</translation>
    </message>
    <message>
        <source>1 account</source>
        <translation>1 akun</translation>
    </message>
    <message>
        <source>%ld accounts</source>
        <translation>%ld akun</translation>
    </message>
    <message>
        <source>Opening balances · %@</source>
        <translation>Saldo awal · %@</translation>
    </message>
    <message>
        <source>Opening balances</source>
        <translation>Saldo awal</translation>
    </message>
    <message>
        <source>1 contact</source>
        <translation>1 kontak</translation>
    </message>
    <message>
        <source>%ld contacts</source>
        <translation>%ld kontak</translation>
    </message>
    <message>
        <source>1 tax code</source>
        <translation>1 kode pajak</translation>
    </message>
    <message>
        <source>%ld tax codes</source>
        <translation>%ld kode pajak</translation>
    </message>
    <message>
        <source>Business profile</source>
        <translation>Profil usaha</translation>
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
        <source>1 exchange rate</source>
        <translation>1 kurs</translation>
    </message>
    <message>
        <source>%ld exchange rates</source>
        <translation>%ld kurs</translation>
    </message>
    <message>
        <source>Couldn’t approve the change</source>
        <translation>Tidak dapat menyetujui perubahan</translation>
    </message>
    <message>
        <source>The books changed since it was asked; decline it and ask again.</source>
        <translation>Pembukuan berubah sejak permintaan ini; tolak lalu minta lagi.</translation>
    </message>
    <message>
        <source>Approved %ld changes</source>
        <translation>%ld perubahan disetujui</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Urungkan</translation>
    </message>
    <message>
        <source>Couldn’t apply the setup</source>
        <translation>Tidak dapat menerapkan penyiapan</translation>
    </message>
    <message>
        <source>Setup from %@ applied</source>
        <translation>Penyiapan dari %@ diterapkan</translation>
    </message>
    <message>
        <source>%@ is ready as a draft</source>
        <translation>%@ siap sebagai draf</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sunting</translation>
    </message>
    <message>
        <source>Couldn’t delete the draft</source>
        <translation>Tidak dapat menghapus draf</translation>
    </message>
    <message>
        <source>Couldn’t make the invoice</source>
        <translation>Tidak dapat membuat faktur</translation>
    </message>
    <message>
        <source>Couldn’t create recurring entries</source>
        <translation>Tidak dapat membuat entri berulang</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Tidak ada yang jatuh tempo</translation>
    </message>
    <message>
        <source>All recurring items are up to date through %@.</source>
        <translation>Semua item berulang sudah mutakhir hingga %@.</translation>
    </message>
    <message>
        <source>Drafts to review: %ld. Recorded automatically: %ld.</source>
        <translation>Draf untuk ditinjau: %ld. Dicatat otomatis: %ld.</translation>
    </message>
    <message>
        <source>Invoices made: %@.</source>
        <translation>Faktur dibuat: %@.</translation>
    </message>
    <message>
        <source>Bills made: %@.</source>
        <translation>Tagihan dibuat: %@.</translation>
    </message>
    <message>
        <source>Entries created: %ld</source>
        <translation>Entri dibuat: %ld</translation>
    </message>
    <message>
        <source>Couldn’t post %@</source>
        <translation>Tidak dapat memposting %@</translation>
    </message>
    <message>
        <source>Kelvo books (%@)</source>
        <translation>Pembukuan Kelvo (%@)</translation>
    </message>
    <message>
        <source>Couldn’t move it to the Trash</source>
        <translation>Tidak dapat memindahkannya ke Tempat Sampah</translation>
    </message>
    <message>
        <source>Moved “%@” to the Trash</source>
        <translation>“%@” dipindahkan ke Tempat Sampah</translation>
    </message>
    <message>
        <source>Show Trash</source>
        <translation>Tampilkan Tempat Sampah</translation>
    </message>
    <message>
        <source>Couldn’t create the sample</source>
        <translation>Tidak dapat membuat pembukuan contoh</translation>
    </message>
    <message>
        <source>Create Workspace</source>
        <translation>Buat Ruang Kerja</translation>
    </message>
    <message>
        <source>Couldn’t create the workspace</source>
        <translation>Tidak dapat membuat ruang kerja</translation>
    </message>
    <message>
        <source>Import &amp; Merge</source>
        <translation>Impor &amp; Gabungkan</translation>
    </message>
    <message>
        <source>Items added: %ld</source>
        <translation>Item ditambahkan: %ld</translation>
    </message>
    <message>
        <source>Already in your books: %ld</source>
        <translation>Sudah ada di pembukuan Anda: %ld</translation>
    </message>
    <message>
        <source>Different from your copy (your version was kept): %ld</source>
        <translation>Berbeda dari salinan Anda (versi Anda dipertahankan): %ld</translation>
    </message>
    <message>
        <source>Imported “%@”</source>
        <translation>“%@” diimpor</translation>
    </message>
    <message>
        <source>Couldn’t import that file</source>
        <translation>Tidak dapat mengimpor berkas itu</translation>
    </message>
    <message>
        <source>Export a Copy</source>
        <translation>Ekspor Salinan</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Ekspor gagal</translation>
    </message>
    <message>
        <source>Delete draft %@?</source>
        <translation>Hapus draf %@?</translation>
    </message>
    <message>
        <source>You can undo this from Activity.</source>
        <translation>Anda dapat mengurungkannya dari Aktivitas.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Undo all %ld?</source>
        <translation>Urungkan semua %ld?</translation>
    </message>
    <message>
        <source>Every record these changes touched goes back the way it was, each as a change you can redo.</source>
        <translation>Setiap catatan yang disentuh perubahan ini kembali seperti semula, masing-masing sebagai perubahan yang dapat Anda ulangi.</translation>
    </message>
    <message>
        <source>Undo all</source>
        <translation>Urungkan semua</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Anda</translation>
    </message>
    <message>
        <source>%@ made this change on %@. Undoing puts every record back the way it was before, as one new change you can redo.</source>
        <translation>%@ membuat perubahan ini pada %@. Mengurungkan mengembalikan setiap catatan seperti semula, sebagai satu perubahan baru yang dapat Anda ulangi.</translation>
    </message>
    <message>
        <source>Records it touches: %ld.</source>
        <translation>Catatan yang disentuh: %ld.</translation>
    </message>
    <message>
        <source>Later changes to the same records are overwritten.</source>
        <translation>Perubahan berikutnya pada catatan yang sama akan ditimpa.</translation>
    </message>
    <message>
        <source>Undo “%@”?</source>
        <translation>Urungkan “%@”?</translation>
    </message>
    <message>
        <source>Undo anyway</source>
        <translation>Tetap urungkan</translation>
    </message>
    <message>
        <source>Undo change</source>
        <translation>Urungkan perubahan</translation>
    </message>
    <message>
        <source>Remove %@?</source>
        <translation>Hapus %@?</translation>
    </message>
    <message>
        <source>Undoing takes it out of the books completely. To keep a trace, void it instead.</source>
        <translation>Mengurungkan akan mengeluarkannya sepenuhnya dari pembukuan. Untuk menyimpan jejak, batalkan saja.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Void instead</source>
        <translation>Batalkan saja</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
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
